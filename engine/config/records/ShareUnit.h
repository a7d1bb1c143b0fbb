#pragma once
// The unit of a burning or shredding share. Rotation files and a rotation's
// events hold percentages (0 to 100), whoever wrote the file; the model and the
// rotation editor's rows work on fractions.

namespace share_unit {

// The fraction a percentage stands for (what the model and the editor take), and back.
float fractionOf(float percent);
float percentOf(float fraction);

}  // namespace share_unit
