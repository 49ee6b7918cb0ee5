// Where the copies of one line of a model go: its positions, its turn and scale, and its repeats.
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/modelling/shape_line.h"

namespace quindle {

class LinePlacement {
public:
    struct Copy {
        Mat4 matrix{1};
        // Which of a list of colours it takes.
        int cycle = 0;
    };

    // Takes the words for turn, scale and scatter.
    explicit LinePlacement(ShapeLine& line);

    // False when the word is neither a position nor a repeat. Repeats apply in the order they are given.
    bool Accept(const std::string& word);
    // `lowest` is the height of the shape's underside, which a standing position rests on.
    std::vector<Copy> Copies(float lowest, RandomStream& chance) const;

private:
    struct Spot {
        Vec3 position;
        bool standing = false;
    };

    Mat4 _turnAndScale{1};
    std::vector<Spot> _spots;
    std::vector<std::vector<Copy>> _repeats;
    Vec3 _jitter;
    float _sizeVariation = 0;
    bool _randomHeading = false;
    bool _randomColors = false;
};

}  // namespace quindle
