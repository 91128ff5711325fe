// The orientation of a shape relative to the geometry under it.
//
// The codes are stored and compared as integers, so their values are fixed:
//   0 TopAbs_FORWARD    the shape follows its geometry
//   1 TopAbs_REVERSED   the shape runs against its geometry
//   2 TopAbs_INTERNAL   the shape lies inside the material on both sides
//   3 TopAbs_EXTERNAL   the shape lies outside the material on both sides
#ifndef TopAbs_Orientation_HeaderFile
#define TopAbs_Orientation_HeaderFile

enum TopAbs_Orientation
{
  TopAbs_FORWARD  = 0,
  TopAbs_REVERSED = 1,
  TopAbs_INTERNAL = 2,
  TopAbs_EXTERNAL = 3
};

#endif
