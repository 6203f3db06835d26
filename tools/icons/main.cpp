// Paints the game's icon at each hicolor size from the shipped palette and the star sprite:
//   chainup_icons RESOURCES OUTPUT NAME
// writes OUTPUT/hicolor/<size>x<size>/apps/NAME.png for each size, and the browser's icons as
// OUTPUT/web/icon-<size>.png and OUTPUT/web/icon-maskable-<size>.png. The build runs it, and the
// install rules and the browser build copy what it wrote.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/storage/Resources.h"
#include "game/core/config/AssetsConfiguration.h"
#include "tools/icons/IconArt.h"
#include "tools/icons/PngFile.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: chainup_icons RESOURCES OUTPUT NAME\n";
        return 2;
    }
    try {
        engine::Resources::SetRoot(argv[1]);
        // The number 1's colour: the tile the tutorial's hand points at first.
        const engine::Color tileColor = game::AssetsConfiguration::instance()->ColorTheme->TileMaterials.front()->color;
        for (const int size : chainup_icons::kIconSizes) {
            const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
            const fs::path folder = fs::path(argv[2]) / "hicolor" / sizeName / "apps";
            fs::create_directories(folder);
            chainup_icons::WritePng(chainup_icons::PaintIcon(size, tileColor),
                                    folder / (std::string(argv[3]) + ".png"));
        }
        const fs::path web = fs::path(argv[2]) / "web";
        fs::create_directories(web);
        for (const int size : chainup_icons::kWebIconSizes)
            chainup_icons::WritePng(chainup_icons::PaintIcon(size, tileColor),
                                    web / ("icon-" + std::to_string(size) + ".png"));
        const int maskable = chainup_icons::kWebMaskableIconSize;
        chainup_icons::WritePng(chainup_icons::PaintMaskableIcon(maskable, tileColor),
                                web / ("icon-maskable-" + std::to_string(maskable) + ".png"));
    } catch (const std::exception& error) {
        std::cerr << "chainup_icons: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
