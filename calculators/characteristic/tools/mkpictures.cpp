// Build step: draws the pictures of the characteristic window as JPEG files
// into the folder given as the only argument (build/app/Img/UsePictLib):
// the three parts of the circuit picture (supply with or without a
// regulator, the main pipe, the header with its end pipes and nozzles), in
// the drawing of the pipe selection window, without valves.
#include "CircuitPictures.h"
#include "PictureTool.h"

int main(int argc, char** argv) {
    using namespace vrx::tools::circuit;
    vrx::tools::PictureFolder out(argc, argv, "characteristic_pictures");
    if (!out.ready())
        return out.exitCode();
    const std::pair<int, QImage> pictures[] = {
        {411001, SupplyPicture(false)},
        {411002, SupplyPicture(true)},
        {412001, MainPicture(false)},
        // One, two and more end pipings; the main pipe at one end of the
        // header or in its middle.
        {413001, BranchPicture({115}, 115, false, {})},
        {413002, BranchPicture({70, 190}, 20, false, {})},
        {413005, BranchPicture({55, 175}, 115, false, {})},
        {413003, BranchPicture({40, 95, 150, 205}, 20, false, {122})},
        {413006, BranchPicture({20, 67, 115, 163, 210}, 115, false, {43, 187})},
    };
    for (const auto& [id, img] : pictures)
        out.save(QStringLiteral("PICT_DATA_%1.jpg").arg(id), img, "JPG", 92);
    return out.exitCode();
}
