#include "signboards.h"

#include <algorithm>
#include <map>

#include "backend/headless/headless.h"
#include "game/game.h"
#include "toolkit/control.h"
#include "world/signs.h"
#include "world/views.h"

namespace assetgen {

namespace {

// The rim of the plaque around the words, wider than its wooden edge.
constexpr int kRimX = 4, kRimY = 3;

// The box of every sign label shown over each view picture.
std::map<int, PixelBox> SignBoxes() {
    hl::HeadlessPlatform platform("");
    tk::Form form(platform);
    mg::BuildDesign(form);
    const tk::Control& screen = form.one("picSCREEN");
    const tk::Control& door = form.one("lblDOOR");
    // The picture is drawn inside the screen's border, where its children stand.
    const int border = screen.border() ? 2 * tk::kTwipsPerPixel : 0;
    const int originX = tk::PixelsOf(screen.absLeft() + border), originY = tk::PixelsOf(screen.absTop() + border);
    std::map<int, PixelBox> boxes;
    for (const mg::DoorSign& sign : mg::DoorSigns()) {
        const int left = door.absLeft() - door.left() + sign.Left, top = door.absTop();
        PixelBox b{tk::PixelsOf(left) - originX, tk::PixelsOf(top) - originY,
                   tk::PixelsOf(left + door.width()) - originX, tk::PixelsOf(top + door.height()) - originY};
        const int code = mg::ViewCodeAt(sign.Room, sign.Facing);
        auto [at, fresh] = boxes.emplace(code, b);
        if (!fresh) {
            PixelBox& u = at->second;
            u = {std::min(u.x0, b.x0), std::min(u.y0, b.y0), std::max(u.x1, b.x1), std::max(u.y1, b.y1)};
        }
    }
    return boxes;
}

}  // namespace

std::optional<PixelBox> Plaque(int viewCode) {
    static const std::map<int, PixelBox> boxes = SignBoxes();
    auto it = boxes.find(viewCode);
    if (it == boxes.end()) return std::nullopt;
    const PixelBox& b = it->second;
    return PixelBox{b.x0 - kRimX, b.y0 - kRimY, b.x1 + kRimX, b.y1 + kRimY};
}

}  // namespace assetgen
