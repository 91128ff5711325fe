#ifndef GeomFill_FillingStyle_HeaderFile
#define GeomFill_FillingStyle_HeaderFile

//! How a curve filling blends its boundaries: linear blending with corner
//! correction, cubic Hermite blending, or averaged linear blending (a
//! translational surface for two curves; the others give a ruled one).
enum GeomFill_FillingStyle
{
  GeomFill_StyleStretch = 0,
  GeomFill_StyleCoons   = 1,
  GeomFill_StyleCurved  = 2
};

#endif
