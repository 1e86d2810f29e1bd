/*
 * Plays the media players through SDL_mixer: "MM1" as effects on one reserved channel, every other
 * name as the single music stream. Each change is stored as pending and applied at once, or,
 * inside beginBatch and endBatch, when the outermost batch ends; applying halts and restarts.
 * Loaded sounds are cached by path, failures included, and each failing path is reported once.
 */
#include "backend/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

#include "toolkit/files.h"

namespace sdlb {

namespace {

constexpr int kEffectChannel = 0;
constexpr size_t kMusicCache = 4;
constexpr size_t kChunkCache = 64;

// A file named in another letter case is still found.
std::string Existing(const std::string& path) {
    // Keeps the given path when it exists, has no directory part or has no case-insensitive match,
    // so errors name the original.
    if (tk::FileExists(path)) return path;
    auto slash = path.find_last_of("/\\");
    if (slash == std::string::npos) return path;
    std::string found = tk::ResolveInDir(path.substr(0, slash), path.substr(slash + 1));
    return tk::FileExists(found) ? found : path;
}

}  // namespace

std::string Audio::SoundFont() {
    for (const char* f : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                          "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3"})
        if (tk::FileExists(f)) return f;
    return "";
}

// On either failure open_ stays false, and apply then plays nothing. It opens four channels, with
// the first reserved for effects.
Audio::Audio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "mossgrave: no sound (%s); the game runs silently\n", SDL_GetError());
        return;
    }
    std::string sf = SoundFont();
    if (!sf.empty()) Mix_SetSoundFonts(sf.c_str());
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        std::fprintf(stderr, "mossgrave: no sound (%s); the game runs silently\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(4);
    Mix_ReserveChannels(1);
    open_ = true;
    if (sf.empty()) std::fprintf(stderr, "mossgrave: no General MIDI sound font is installed; music may be silent\n");
}

// Halts everything before freeing anything that may still be playing.
Audio::~Audio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [path, m] : musics_)
        if (m) Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::Player& Audio::player(const std::string& name) { return players_[name]; }

void Audio::complain(const std::string& path, const std::string& why) {
    if (told_.insert(path).second) std::fprintf(stderr, "mossgrave: cannot play %s: %s\n", path.c_str(), why.c_str());
}

// Always marked pending, even for the same path, so a repeated file restarts.
void Audio::fileChanged(const std::string& name, const std::string& path, int count) {
    Player& p = player(name);
    p.path = path;
    p.count = count;
    p.pending = true;
    if (batch_ == 0) apply(name, p);
}

// A new count restarts only a pending or still-playing sound; on a stopped player it is just kept
// for the next file.
void Audio::countChanged(const std::string& name, int count) {
    Player& p = player(name);
    if (p.count == count) return;
    p.count = count;
    // The new count applies to what is playing: it starts again, counting anew.
    if (p.pending || (p.started && playing(name))) {
        p.pending = true;
        if (batch_ == 0) apply(name, p);
    }
}

void Audio::beginBatch() { ++batch_; }

void Audio::endBatch() {
    // Flushes when the outermost batch ends, and also when no batch is open.
    if (batch_ > 0 && --batch_ > 0) return;
    flush();
}

void Audio::flush() {
    for (auto& [name, p] : players_)
        if (p.pending) apply(name, p);
}

void Audio::apply(const std::string& name, Player& p) {
    // started is cleared even with no device, so playing stays false.
    p.pending = false;
    p.started = false;
    if (!open_) return;
    if (name == "MM1") {
        playEffect(p);
    } else {
        playMusic(p);
    }
}

Mix_Chunk* Audio::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    // At 64 entries the whole cache is freed, with the effect channel halted first since its chunk
    // may be among them. A failed load is cached as null and not retried.
    if (chunks_.size() >= kChunkCache) {
        Mix_HaltChannel(kEffectChannel);
        for (auto& [p, c] : chunks_)
            if (c) Mix_FreeChunk(c);
        chunks_.clear();
    }
    Mix_Chunk* c = nullptr;
    if (!tk::FileExists(path)) {
        complain(path, "no such file");
    } else {
        c = Mix_LoadWAV(path.c_str());
        if (!c) complain(path, Mix_GetError());
    }
    chunks_[path] = c;
    return c;
}

void Audio::playEffect(Player& p) {
    Mix_HaltChannel(kEffectChannel);
    if (p.path.empty()) return;
    Mix_Chunk* c = chunk(Existing(p.path));
    if (!c) return;
    // A count of 3 gives loops 2, which is three plays; zero or negative loops forever.
    int loops = p.count <= 0 ? -1 : p.count - 1;
    if (Mix_PlayChannel(kEffectChannel, c, loops) < 0) {
        complain(p.path, Mix_GetError());
        return;
    }
    p.started = true;
}

Mix_Music* Audio::music(const std::string& path) {
    // Most recent first; a hit moves to the front.
    for (auto it = musics_.begin(); it != musics_.end(); ++it)
        if (it->first == path) {
            musics_.splice(musics_.begin(), musics_, it);
            return it->second;
        }
    Mix_Music* m = nullptr;
    if (!tk::FileExists(path)) {
        complain(path, "no such file");
    } else {
        ++musicLoads_;
        m = Mix_LoadMUS(path.c_str());
        if (!m) complain(path, Mix_GetError());
    }
    musics_.emplace_front(path, m);
    // Keep a few recent pieces; never free the one that plays.
    while (musics_.size() > kMusicCache) {
        auto victim = std::prev(musics_.end());
        // When the oldest is the piece playing, the next oldest is freed instead.
        if (victim->second == playingMusic_) victim = std::prev(victim);
        if (victim->second) Mix_FreeMusic(victim->second);
        musics_.erase(victim);
    }
    return m;
}

void Audio::playMusic(Player& p) {
    Mix_HaltMusic();
    // Cleared first, so eviction in music may free the piece just halted.
    playingMusic_ = nullptr;
    if (p.path.empty()) return;
    Mix_Music* m = music(Existing(p.path));
    if (!m) return;
    int loops = p.count <= 0 ? -1 : p.count;
    if (Mix_PlayMusic(m, loops) != 0) {
        complain(p.path, Mix_GetError());
        return;
    }
    playingMusic_ = m;
    p.started = true;
}

// False until this player's last apply started a sound. Music is one stream for every player but
// "MM1".
bool Audio::playing(const std::string& name) const {
    if (!open_) return false;
    auto it = players_.find(name);
    if (it == players_.end() || !it->second.started) return false;
    if (name == "MM1") return Mix_Playing(kEffectChannel) != 0;
    return Mix_PlayingMusic() != 0;
}

const std::string& Audio::current(const std::string& name) const {
    // The path last asked for, played or not; an unknown player gets a static empty string.
    static const std::string kNone;
    auto it = players_.find(name);
    return it == players_.end() ? kNone : it->second.path;
}

}  // namespace sdlb
