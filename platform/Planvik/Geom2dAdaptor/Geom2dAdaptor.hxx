// Package functions of the 2D curve adaptors.
#ifndef Geom2dAdaptor_HeaderFile
#define Geom2dAdaptor_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <Geom2d_Curve.hxx>

class Geom2dAdaptor
{
public:
  DEFINE_STANDARD_ALLOC

  // A new curve of the adaptor's kind over the adaptor's range, with the
  // adaptor's parameterisation: the line or conic itself (a trimmed curve of
  // it when the range is not its whole natural range), a copy of the Bezier
  // curve (trimmed when the range is not [0, 1]) or of the B-spline
  // (segmented to the range).  GeomAbs_OtherCurve raises
  // Standard_DomainError, except for a Geom2dAdaptor_Curve whose curve is
  // then trimmed to the range.
  Standard_EXPORT static Handle(Geom2d_Curve) MakeCurve(const Adaptor2d_Curve2d& theHC);
};

#endif
