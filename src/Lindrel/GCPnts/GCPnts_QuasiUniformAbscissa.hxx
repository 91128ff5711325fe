// A given number of parameters on a curve, successive points lying at
// nearly equal arc length.  Bezier and B-spline curves are measured on a
// polygon of 2 x NbPoints samples, in which the parameters are interpolated
// linearly (no integration); every other curve gets the exact distribution
// of GCPnts_UniformAbscissa.  The parameters run from U1 to U2 in the order
// given, the first and the last exactly U1 and U2 on the polygon path; a
// polygon of zero length spreads them uniformly in parameter.
//
// Fewer than two points raise Standard_ConstructionError, before anything
// changes.  For the other curves, a distribution that is not done lets the
// StdFail_NotDone of GCPnts_UniformAbscissa::NbPoints() through, the object
// then being not done.  Parameter raises StdFail_NotDone before a success.
// The curve is read during Initialize only.
#ifndef GCPnts_QuasiUniformAbscissa_HeaderFile
#define GCPnts_QuasiUniformAbscissa_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TColStd_HArray1OfReal.hxx>

class Adaptor3d_Curve;
class Adaptor2d_Curve2d;

class GCPnts_QuasiUniformAbscissa
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GCPnts_QuasiUniformAbscissa();

  Standard_EXPORT GCPnts_QuasiUniformAbscissa(Adaptor3d_Curve& C, const Standard_Integer NbPoints);
  Standard_EXPORT GCPnts_QuasiUniformAbscissa(Adaptor3d_Curve& C, const Standard_Integer NbPoints,
                                              const Standard_Real U1, const Standard_Real U2);
  Standard_EXPORT GCPnts_QuasiUniformAbscissa(Adaptor2d_Curve2d& C, const Standard_Integer NbPoints);
  Standard_EXPORT GCPnts_QuasiUniformAbscissa(Adaptor2d_Curve2d& C, const Standard_Integer NbPoints,
                                              const Standard_Real U1, const Standard_Real U2);

  Standard_EXPORT void Initialize(Adaptor3d_Curve& C, const Standard_Integer NbPoints);
  Standard_EXPORT void Initialize(Adaptor3d_Curve& C, const Standard_Integer NbPoints, const Standard_Real U1,
                                  const Standard_Real U2);
  Standard_EXPORT void Initialize(Adaptor2d_Curve2d& C, const Standard_Integer NbPoints);
  Standard_EXPORT void Initialize(Adaptor2d_Curve2d& C, const Standard_Integer NbPoints, const Standard_Real U1,
                                  const Standard_Real U2);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // The number of parameters of the last result (0 before any).
  Standard_Integer NbPoints() const noexcept { return myNbPoints; }

  Standard_EXPORT Standard_Real Parameter(const Standard_Integer Index) const;

private:
  template <class TheCurve>
  void perform(TheCurve& C, const Standard_Integer NbPoints, const Standard_Real U1, const Standard_Real U2);

  Standard_Boolean              myDone;
  Standard_Integer              myNbPoints;
  Handle(TColStd_HArray1OfReal) myParams;
};

#endif
