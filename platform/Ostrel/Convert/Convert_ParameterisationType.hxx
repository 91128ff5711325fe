// How the conic converters parameterise a circular or elliptic arc.
//
// - Convert_TgtThetaOver2: rational quadratic spans (tangent of the half
//   angle), as many as keep every span within 2 pi / 3; the default.
// - Convert_TgtThetaOver2_1 .. _4: the same with exactly 1 .. 4 spans.
// - Convert_QuasiAngular: one rational span of degree 6 (7 poles) whose
//   parameter runs nearly in proportion to the angle.
// - Convert_RationalC1: rational quadratic with a simple middle knot, C1 (in
//   fact infinitely smooth) in its parameter: 4 poles for arcs up to pi, two
//   such pieces (7 poles) beyond.
// - Convert_Polynomial: one non-rational span of degree 6 (7 poles) that
//   approximates the arc, matching its ends up to the second derivative.
#ifndef Convert_ParameterisationType_HeaderFile
#define Convert_ParameterisationType_HeaderFile

enum Convert_ParameterisationType
{
  Convert_TgtThetaOver2,
  Convert_TgtThetaOver2_1,
  Convert_TgtThetaOver2_2,
  Convert_TgtThetaOver2_3,
  Convert_TgtThetaOver2_4,
  Convert_QuasiAngular,
  Convert_RationalC1,
  Convert_Polynomial
};

#endif
