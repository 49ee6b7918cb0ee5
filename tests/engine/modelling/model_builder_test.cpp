/*
 * Builds meshes from short text lines and checks them by measure: volume for shape and facing,
 * bounds for placing, the nearest vertex for colour. BuildLine takes a single line, while Build
 * takes a library in which "use" lines look up other models by name. The later tests check how
 * meshes are cut into sections, written and read back, and combined.
 */
#include "engine/modelling/model_builder.h"

#include "support/test_world.h"

namespace quindle {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Builds the model "main" of a library.
MeshData Build(std::string_view library) {
    const Json models = Json::Parse(library);
    return BuildModel(models["main"], "", [&](const std::string& name, const std::string&) {
        Require(models.Has(name), "no such model");
        return UsedModel{models.Find(name), ""};
    });
}

MeshData BuildLine(std::string_view line) {
    return BuildModel(Json::Array({line}));
}

// Only right for a closed surface whose triangles all face outwards.
float Volume(const MeshData& mesh) {
    // Sums signed tetrahedra from the origin to each triangle; one that faces inwards counts as
    // negative. A closed surface gives the same sum wherever it stands. The shift by (1, 2, 3)
    // matters for faulty ones: a face whose plane runs through the origin adds nothing, so there a
    // missing or reversed face would go unnoticed.
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position + Vec3(1, 2, 3); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

Color32 ColorNearest(const MeshData& mesh, Vec3 point) {
    // The mesh must have vertices; of equally near ones, the first counts.
    return std::ranges::min(mesh.vertices, {}, [&](const MeshVertex& v) { return Distance(v.position, point); }).color;
}

Color32 Named(std::string_view name) {
    return Color32::From(Color::Parse(name));
}

TEST(ModelBuilder, SolidsAreClosedAndFaceOutwards) {
    // Sizes are full widths, not radii: "sphere 2,4,2" has half-axes 1, 2, 1 and so 4/3 * pi * 2.
    // A capsule's height includes its caps: "capsule 2,3" is a cylinder of height 1 and a ball of
    // radius 1. For "torus 4,1", 4 is the width of the ring's centre line and 1 the thickness of
    // the tube.
    const std::pair<std::string_view, float> solids[] = {
        {"box 1,2,3 r=0", 6},
        {"box 2 r=1 seg=12", kPi * 4 / 3},
        {"box 2,3,2 r=0 top=0", 4},
        {"box 1,2,3 r=0 fine=.4 @5,0 mirror=x", 12},
        {"sphere 2,4,2 seg=48", kPi * 8 / 3},
        {"dome 2 seg=48", kPi * 2 / 3},
        {"cyl 2,1 hole=1 axis=x seg=48", kPi * 0.75f},
        {"cyl 2,1 arc=90 axis=z seg=96", kPi / 4},
        {"cone 2,3 seg=48", kPi},
        {"capsule 2,3 seg=48", kPi * 7 / 3},
        {"torus 4,1 seg=48 rings=32", kPi * kPi},
        {"lathe 1,2 1,0 seg=48", kPi * 2},
        {"extrude 2 0,0 0,2 1,2 1,1 2,1 2,0 axis=y", 6},
        {"wedge 1,2,3", 3},
        {"roof 1,2,3 axis=x", 3},
        {"tube 2 0,0,0 0,3,4 seg=48", kPi * 5},
        {"ribbon 2,.5 0,0,0 0,0,2 0,0,4", 4},
    };
    // Round solids are built of flat facets and come out slightly small, hence the 2%.
    for (const auto& [line, volume] : solids) EXPECT_NEAR(Volume(BuildLine(line)), volume, volume * 0.02f) << line;
}

TEST(ModelBuilder, PlacesAndRepeats) {
    // A row is centred on its place, a run starts there: "@5,7 row=3,4" has centres at x = 1, 5
    // and 9, "run=3,0,4" at y = 0, 4 and 8. "^" lifts the base to the given height before the
    // turn, so the box turned by 90 degrees reaches from z = 0 to 4.
    const std::pair<std::string_view, Bounds> cases[] = {
        {"box 2 r=0 ^3", {{-1, 3, -1}, {1, 5, 1}}},
        {"box 2,4,2 r=0 ^ rot=90,0,0", {{-1, -1, 0}, {1, 1, 4}}},
        {"box 2 r=0 @5,7 row=3,4", {{0, -1, 6}, {10, 1, 8}}},
        {"box 2 r=0 run=3,0,4", {{-1, -1, -1}, {1, 9, 1}}},
        {"box 2 r=0 grid=2,3,10,4", {{-6, -1, -5}, {6, 1, 5}}},
        {"box 2 r=0 @0,5 ring=2,90", {{-1, -1, -1}, {6, 1, 6}}},
        {"box 2 r=0 run=2,4 mirror=x", {{-5, -1, -1}, {5, 1, 1}}},
        {"torus 4,1 axis=z arc=180 rot=0,0,90 rings=4 seg=8", {{-2.5f, 0, -0.5f}, {2.5f, 2.5f, 0.5f}}},
    };
    for (const auto& [line, expected] : cases) {
        const Bounds bounds = Mesh(BuildLine(line)).bounds();
        EXPECT_TRUE(Near(bounds.min, expected.min)) << line;
        EXPECT_TRUE(Near(bounds.max, expected.max)) << line;
    }
}

TEST(ModelBuilder, ReuseRecoloursWithShadesAndCyclesPerCopy) {
    // The two tiles of "pair" take blue and pink in turn, and "main" turns pink into yellow. The
    // minus sign belongs to the tile's line and stays on whatever colour replaces red.
    const MeshData mesh = Build(R"({
        "tile": ["plane 1 red-", "plane 1 green/white @0,5 run=2,0,0,5"],
        "pair": ["use tile red=blue/pink run=2,5"],
        "main": ["use pair pink=yellow"]})");
    EXPECT_EQ(ColorNearest(mesh, {0, 0, 0}), Named("blue-"));
    EXPECT_EQ(ColorNearest(mesh, {5, 0, 0}), Named("yellow-"));
    EXPECT_EQ(ColorNearest(mesh, {5, 0, 5}), Named("green"));
    EXPECT_EQ(ColorNearest(mesh, {5, 0, 10}), Named("white"));
}

TEST(ModelBuilder, CutsAWideModelIntoSectionsWithoutLosingTriangles) {
    const MeshData street = Build(R"({"main": ["plane 300,10", "box 4 r=0 ^ row=30,10"]})");
    // The plane has 2 triangles and each of the 30 boxes 12, with 3 indices to a triangle.
    EXPECT_EQ(street.indices.size(), (2 + 30 * 12) * 3u);
    const auto narrow = std::ranges::count_if(street.sections, [](auto& each) { return each.bounds.size().x < 30; });
    EXPECT_GT(narrow, 10);
    for (const MeshSection& section : street.sections) {
        // A flat section casts no shadow; one with height casts it with all its triangles.
        EXPECT_EQ(section.shadowIndexCount, section.bounds.size().y > 0 ? section.indexCount : 0);
    }
}

TEST(ModelBuilder, MistakesQuoteTheirLine) {
    // "use main" names the model being built, which would never end if it were followed.
    for (const std::string line :
         {"blob 1", "box", "box 1,2", "box 1 purpel", "box 1 sege=4", "cyl 1,x", "box 1 @1,2,3,4", "box 1 row=0,1",
          "box 1 mirror=w", "tube 1 0,0,0", "box 0", "use main", "use nothing", "group red", "box 1 scale=0"}) {
        EXPECT_THAT([&] { Build(fmt::format(R"({{"main": ["{}"]}})", line)); },
                    ThrowsMessage<ContentError>(HasSubstr(line)));
    }
}

TEST(MeshData, SurvivesCookingAndRefusesADamagedFile) {
    const MeshData mesh = Build(R"({"main": ["sphere 2 red", "box 1 glass:.5 mat=water"]})");
    const std::string bytes = mesh.Serialize();
    EXPECT_EQ(MeshData::Parse(bytes).Serialize(), bytes);
    EXPECT_EQ(MeshData::Parse(bytes).sections.back().finish.material, "materials/water");
    // The cuts begin at length 0, so an empty file must be refused too.
    for (size_t length = 0; length < bytes.size(); length += 97) {
        EXPECT_THROW(MeshData::Parse(bytes.substr(0, length)), ContentError);
    }
}

TEST(Mesh, CombinesMirroredCopiesWithoutTurningThemInsideOut) {
    const Mesh box(BuildLine("box 1 r=0 @2,0"));
    Mat4 mirror(1);
    mirror[0].x = -1;
    const Mesh::Placed copies[] = {{&box, Mat4(1)}, {&box, mirror}};
    const AssetRef<Mesh> both = Mesh::Combine(copies);
    // Mirroring reverses the winding. If Combine left it so, the second box would count as -1 and
    // the sum would be 0.
    EXPECT_NEAR(Volume({both->vertices(), both->indices()}), 2, 0.001f);
    // The boxes span 1.5 to 2.5 and -2.5 to -1.5 along x, so 5 in all.
    EXPECT_TRUE(Near(both->bounds().size(), {5, 1, 1}));
}

}  // namespace
}  // namespace quindle
