#ifndef GeomAbs_Shape_HeaderFile
#define GeomAbs_Shape_HeaderFile

//! Order of continuity of a curve or a surface, from the weakest to the
//! strongest.  The values are ordered so that they may be compared:
//! "at least C1" is `S >= GeomAbs_C1`.  `GeomAbs_NonC0` (below C0) marks a
//! junction that is not even continuous.
enum GeomAbs_Shape
{
  GeomAbs_NonC0 = -1,
  GeomAbs_C0 = 0,
  GeomAbs_G1 = 1,
  GeomAbs_C1 = 2,
  GeomAbs_G2 = 3,
  GeomAbs_C2 = 4,
  GeomAbs_C3 = 5,
  GeomAbs_CN = 6
};

#endif
