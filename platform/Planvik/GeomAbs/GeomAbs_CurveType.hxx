#ifndef GeomAbs_CurveType_HeaderFile
#define GeomAbs_CurveType_HeaderFile

//! Kind of a curve behind an adaptor.  The conics come first (1 to 4), so
//! that 0 to 4 are the elementary kinds.
enum GeomAbs_CurveType
{
  GeomAbs_Line = 0,
  GeomAbs_Circle = 1,
  GeomAbs_Ellipse = 2,
  GeomAbs_Hyperbola = 3,
  GeomAbs_Parabola = 4,
  GeomAbs_BezierCurve = 5,
  GeomAbs_BSplineCurve = 6,
  GeomAbs_OtherCurve = 7
};

#endif
