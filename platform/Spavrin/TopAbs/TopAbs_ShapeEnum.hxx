// The kinds of shapes, from the most complex to the simplest.
//
// Fixed values, read and compared as integers by callers:
//   0 TopAbs_COMPOUND    a group of any shapes
//   1 TopAbs_COMPSOLID   solids connected by their faces
//   2 TopAbs_SOLID       a part of space bounded by shells
//   3 TopAbs_SHELL       faces connected by their edges
//   4 TopAbs_FACE        a part of a surface bounded by wires
//   5 TopAbs_WIRE        edges connected by their vertices
//   6 TopAbs_EDGE        a part of a curve bounded by vertices
//   7 TopAbs_VERTEX      a point
//   8 TopAbs_SHAPE       any kind of shape
#ifndef TopAbs_ShapeEnum_HeaderFile
#define TopAbs_ShapeEnum_HeaderFile

enum TopAbs_ShapeEnum
{
  TopAbs_COMPOUND  = 0,
  TopAbs_COMPSOLID = 1,
  TopAbs_SOLID     = 2,
  TopAbs_SHELL     = 3,
  TopAbs_FACE      = 4,
  TopAbs_WIRE      = 5,
  TopAbs_EDGE      = 6,
  TopAbs_VERTEX    = 7,
  TopAbs_SHAPE     = 8
};

#endif
