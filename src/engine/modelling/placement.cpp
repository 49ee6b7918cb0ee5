/*
 * Works out where the copies of one line go and which colour cycle each has. The constructor takes
 * the options out of the line, Accept then collects spots and repeats word by word, and Copies
 * multiplies them into one list of matrices. A shape is scaled and turned first, then moved to its
 * spot, and then carried through the repeats in the order in which they were written.
 */
#include "engine/modelling/placement.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

namespace quindle {
namespace {

using Copies = std::vector<LinePlacement::Copy>;

constexpr size_t kMostCopies = 10000;

Mat4 Moved(Vec3 by) {
    return glm::translate(Mat4(1), by);
}

int Count(float number) {
    Require(number >= 1 && number <= kMostCopies && number == std::floor(number), "a repeat starts with its count");
    return static_cast<int>(number);
}

// Nothing, a height, a place on the ground, or all three.
Vec3 ParsePosition(std::string_view text) {
    if (text.empty()) return {};
    const ShapeLine::Numbers numbers = ShapeLine::ParseNumbers(text, 1, 3);
    if (numbers.size() == 1) return {0, numbers[0], 0};
    if (numbers.size() == 2) return {numbers[0], 0, numbers[1]};
    return ToVec3(numbers);
}

Copies Mirror(std::string_view axes) {
    Require(!axes.empty() && axes.find_first_not_of("xyz") == axes.npos, "mirror takes x, y, z or several, as in xz");
    Copies copies(1);
    for (const char axis : axes) {
        Vec3 flip(1);
        flip[axis - 'x'] = -1;
        // Every axis doubles the list, so "xz" gives four copies: the plain one, one flipped in x,
        // one in z and one in both. The loop runs over a duplicate, because push_back may move the
        // elements of the list it adds to.
        for (const auto& copy : Copies(copies)) copies.push_back({glm::scale(copy.matrix, flip)});
    }
    return copies;
}

Copies Row(std::string_view text, bool centred) {
    ShapeLine::Numbers numbers = ShapeLine::ParseNumbers(text, 2, 4);
    // Steps that were left out become 0.
    numbers.resize(4);
    const int count = Count(numbers[0]);
    // Four centred copies start at -1.5 steps and end at 1.5; a run starts at the origin.
    const float first = centred ? (1 - count) / 2.0f : 0;
    Copies copies;
    for (int i = 0; i < count; ++i)
        copies.push_back({Moved(Vec3(numbers[1], numbers[2], numbers[3]) * (first + i)), i});
    return copies;
}

Copies Grid(std::string_view text) {
    const ShapeLine::Numbers numbers = ShapeLine::ParseNumbers(text, 3, 4);
    const int columns = Count(numbers[0]), rows = Count(numbers[1]);
    Require(static_cast<size_t>(columns) * rows <= kMostCopies, "that is too many copies");
    Copies copies;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec3 place(column - (columns - 1) / 2.0f, 0, row - (rows - 1) / 2.0f);
            // With three numbers the last is the column spacing, which then serves the rows too.
            // Adding row and column makes two colours alternate like a chessboard.
            copies.push_back({Moved(place * Vec3(numbers[2], 0, numbers.back())), row + column});
        }
    }
    return copies;
}

Copies Ring(std::string_view text, Vec3 axis) {
    const ShapeLine::Numbers numbers = ShapeLine::ParseNumbers(text, 1, 3);
    const int count = Count(numbers[0]);
    // Six copies stand 60 degrees apart unless a step is given, which can leave an open arc. The
    // matrices only turn, so the ring's radius comes from the spot's distance to the axis.
    const float step = numbers.size() > 1 ? numbers[1] : 360.0f / count;
    const float first = numbers.size() > 2 ? numbers[2] : 0;
    Copies copies;
    for (int i = 0; i < count; ++i) copies.push_back({glm::mat4_cast(AngleAxis(first + step * i, axis)), i});
    return copies;
}

}  // namespace

LinePlacement::LinePlacement(ShapeLine& line) {
    if (const auto turn = line.TakeNumbers("rot", 1, 3)) {
        _turnAndScale = glm::mat4_cast(FromEuler(turn->size() == 1 ? kUp * turn->front() : ToVec3(*turn)));
    }
    if (const auto numbers = line.TakeNumbers("scale", 1, 3)) {
        const Vec3 scale = ToVec3(*numbers);
        Require(scale.x * scale.y * scale.z != 0, "a scale cannot be zero");
        // Multiplied on the right of the turn, so the scale runs along the shape's own axes.
        _turnAndScale = glm::scale(_turnAndScale, scale);
    }
    if (const auto jitter = line.TakeNumbers("jitter", 1, 3)) {
        // A single number strays over the ground and leaves the height alone.
        _jitter = jitter->size() == 1 ? Vec3(1, 0, 1) * jitter->front() : ToVec3(*jitter);
    }
    _sizeVariation = line.TakeNumber("vary").value_or(0);
    // Below 1, the factor of 1 plus or minus the variation stays above zero, so no copy vanishes
    // or turns inside out.
    Require(_sizeVariation >= 0 && _sizeVariation < 1, "vary lies between 0 and 1");
    _randomHeading = line.TakeFlag("spin");
    _randomColors = line.TakeFlag("shuffle");
}

// False means that the word is not a placement, and leaves it for the caller to read.
bool LinePlacement::Accept(const std::string& word) {
    static const std::map<std::string, std::vector<Copy> (*)(std::string_view)> kRepeats = {
        {"mirror", Mirror},
        {"row", [](std::string_view text) { return Row(text, true); }},
        {"run", [](std::string_view text) { return Row(text, false); }},
        {"grid", Grid},
        {"ring", [](std::string_view text) { return Ring(text, kUp); }},
        {"ringx", [](std::string_view text) { return Ring(text, kRight); }},
        {"ringz", [](std::string_view text) { return Ring(text, kForward); }},
    };
    if (word.starts_with('@') || word.starts_with('^')) {
        _spots.push_back({ParsePosition(std::string_view(word).substr(1)), word.starts_with('^')});
        return true;
    }
    const size_t equals = word.find('=');
    const auto repeat = kRepeats.find(word.substr(0, equals));
    // A repeat's name without an equals sign is refused too.
    if (equals == word.npos || repeat == kRepeats.end()) return false;
    _repeats.push_back(repeat->second(std::string_view(word).substr(equals + 1)));
    return true;
}

std::vector<LinePlacement::Copy> LinePlacement::Copies(float lowest, RandomStream& chance) const {
    // The repeats, folded into one list.
    std::vector<Copy> repeated(1);
    for (const std::vector<Copy>& repeat : _repeats) {
        Require(repeated.size() * repeat.size() <= kMostCopies, "that is too many copies");
        std::vector<Copy> folded;
        // The later repeat is the outer one: a row of 3 followed by a ring of 4 gives 12 copies,
        // the whole row carried round the ring.
        for (const Copy& outer : repeat) {
            for (const Copy& inner : repeated)
                folded.push_back({outer.matrix * inner.matrix, outer.cycle + inner.cycle});
        }
        repeated = std::move(folded);
    }

    std::vector<Copy> copies;
    const std::vector<Spot> spots = _spots.empty() ? std::vector<Spot>(1) : _spots;
    for (int i = 0; i < std::ssize(spots); ++i) {
        // The lift comes before the scale: a shape whose lowest point is -0.5 rises by 0.5 in its
        // own space, so at scale 2 its foot still rests on the spot.
        const Mat4 shaped = _turnAndScale * Moved(kUp * (spots[i].standing ? -lowest : 0));
        for (const Copy& copy : repeated) {
            const auto signedChance = [&] { return chance.Range(-1.0f, 1.0f); };
            // Drawn even without jitter, so adding jitter to a line does not shift the numbers
            // drawn after it. The braces fix the order as x, y, z.
            const Vec3 stray{signedChance(), signedChance(), signedChance()};
            Mat4 matrix = copy.matrix * Moved(spots[i].position + stray * _jitter);
            if (_randomHeading) matrix = glm::rotate(matrix, signedChance() * kPi, kUp);
            matrix = glm::scale(matrix, Vec3(1 + signedChance() * _sizeVariation));
            constexpr int kShuffleRange = 840;  // shared evenly among any number of colours up to 8
            // Without shuffle, each further spot starts one colour later.
            copies.push_back({matrix * shaped, _randomColors ? chance.Range(0, kShuffleRange) : copy.cycle + i});
        }
    }
    return copies;
}

}  // namespace quindle
