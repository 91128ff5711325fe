#ifndef GeomFill_FillingStyle_HeaderFile
#define GeomFill_FillingStyle_HeaderFile

//! How a curve filling blends its boundaries: linear blending with corner
//! correction, cubic Hermite blending, or averaged linear blending (a
//! translational surface for two curves; the others give a ruled one).
//! The type is int underneath, so that a style beyond these, which the
//! fillings refuse, is still a value.
enum GeomFill_FillingStyle : int
{
  GeomFill_StyleStretch = 0,
  GeomFill_StyleCoons   = 1,
  GeomFill_StyleCurved  = 2
};

#endif
