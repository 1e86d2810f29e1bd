// The two media players: MM1 plays sound effects (WAV), MM2 plays music (MIDI
// through a General MIDI sound font) and the birds sound (WAV). Both sound at once.
// Nothing here ever stops the game: what cannot be played is skipped, and said
// once on standard error.
#pragma once

#include <list>
#include <map>
#include <set>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace sdlb {

class Audio {
public:
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The device is open; false means the game runs silently.
    bool open() const { return open_; }

    // A player was given a file ("" stops it) or a repeat count (1 once, 100 for
    // music, 0 or less for ever). A count applies to what is playing.
    void fileChanged(const std::string& player, const std::string& path, int count);
    void countChanged(const std::string& player, int count);

    // Between begin and end (one event's handler) changes are gathered and applied
    // together at the end, so a file and the count given right after it start as one.
    void beginBatch();
    void endBatch();
    // Applies what was gathered now (before the program waits on a box).
    void flush();

    // What the mixer is doing for a player.
    bool playing(const std::string& player) const;
    const std::string& current(const std::string& player) const;
    // How many music files were read (each change of music reads one at most).
    int musicLoads() const { return musicLoads_; }

    // The General MIDI sound font used for music (empty when none is installed).
    static std::string SoundFont();

private:
    struct Player {
        std::string path;
        int count = 1;
        bool pending = false;
        bool started = false;   // what path names was started and may still sound
    };
    Player& player(const std::string& name);
    void apply(const std::string& name, Player& p);
    void playEffect(Player& p);
    void playMusic(Player& p);
    Mix_Chunk* chunk(const std::string& path);
    Mix_Music* music(const std::string& path);
    void complain(const std::string& path, const std::string& why);

    bool open_ = false;
    int batch_ = 0;
    std::map<std::string, Player> players_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::list<std::pair<std::string, Mix_Music*>> musics_;   // most recent first
    Mix_Music* playingMusic_ = nullptr;
    std::set<std::string> told_;
    int musicLoads_ = 0;
};

}  // namespace sdlb
