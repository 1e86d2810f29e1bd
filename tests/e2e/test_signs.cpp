// The door signs in the real window: every sign's words stand on the plaque painted
// in the view picture under them.
#include <gtest/gtest.h>

#include <string>

#include "../unit/support/place.h"
#include "backend/sdl/render.h"
#include "play_fixture.h"
#include "toolkit/files.h"
#include "toolkit/image.h"
#include "toolkit/text.h"
#include "world/signs.h"
#include "world/views.h"

namespace {

// The plaques are pale; the stone, the doors and their frames are darker.
bool Pale(std::uint32_t p) {
    return 0.299 * ((p >> 16) & 0xFF) + 0.587 * ((p >> 8) & 0xFF) + 0.114 * (p & 0xFF) >= 125;
}

using SignWindow = e2e::PlayWindow;

TEST_F(SignWindow, EverySignStandsOnItsPlaque) {
    mg::Game& g = app->game();
    SDL_Rect origin = sdlb::InnerRect(g.picSCREEN);   // where the view picture is drawn
    origin.y += app->menuBarHeight();
    for (const mg::DoorSign& sign : mg::DoorSigns()) {
        SCOPED_TRACE(sign.Text);
        const mg::ViewCodes codes = mg::LookUpViewCodes(sign.Room);
        testsupport::StandIn(g, sign.Room, sign.Facing);
        Press(g.lblWALK(6));   // QUIT redraws the place where the player stands
        ASSERT_TRUE(g.lblDOOR.visible());
        ASSERT_EQ(g.lblDOOR.caption(), sign.Text);
        const std::string file = std::to_string(codes.ahead(sign.Facing)) + ".bmp";
        ASSERT_EQ(tk::Lower(std::filesystem::path(g.picSCREEN.picturePath()).filename().string()), file);
        auto picture = tk::LoadBmpFile(tk::ResolveInDir(MG_GAME_DIR, file));
        ASSERT_TRUE(picture);

        // The words are where the window differs from the picture; around every pixel
        // of them the picture is plaque, two pixels each way.
        app->render();
        const SDL_Rect r = app->windowRect(g.lblDOOR);
        int ink = 0, offPlaque = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                const int px = x - origin.x, py = y - origin.y;
                if (app->pixel(x, y) == (picture->at(px, py) & 0xFFFFFF)) continue;
                ++ink;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) offPlaque += !Pale(picture->at(px + dx, py + dy));
            }
        EXPECT_GT(ink, 40);
        EXPECT_EQ(offPlaque, 0);
    }
}

}  // namespace
