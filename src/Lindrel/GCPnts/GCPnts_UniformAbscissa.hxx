// Parameters on a curve a constant arc length apart: the arc length (the
// abscissa) is given, or the number of points, the abscissa then being the
// length divided by the number of intervals.  The range is the whole curve
// or [U1, U2] in either order; the table is increasing, from the lower end
// of the range to its upper end.
//
// Curves of constant speed (lines, circles, non-rational two-pole Bezier and
// B-spline curves with one C1 interval) are walked with a constant
// parametric step; a final remainder shorter than a tenth of the step is
// merged into the last interval, but never into the first parameter.
// Other curves are walked with GCPnts_AbscissaPoint, ending at the upper end.
//
// Tol is a length tolerance (Precision::Confusion() when smaller); the
// adaptor's parametric resolution for it serves as the integration
// tolerance and as the end test.  A range no longer than
// Precision::Confusion(), an abscissa of 0 or less, an abscissa too small
// for the table to be counted, and a failed step leave the object not done;
// NbPoints and Parameter then raise StdFail_NotDone.  Fewer than two points
// asked raise Standard_ConstructionError.  The table is kept across calls
// and reused when large enough.
#ifndef GCPnts_UniformAbscissa_HeaderFile
#define GCPnts_UniformAbscissa_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TColStd_HArray1OfReal.hxx>

class Adaptor3d_Curve;
class Adaptor2d_Curve2d;

class GCPnts_UniformAbscissa
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GCPnts_UniformAbscissa();

  Standard_EXPORT GCPnts_UniformAbscissa(Adaptor3d_Curve& C, const Standard_Real Abscissa,
                                         const Standard_Real Toler);
  Standard_EXPORT GCPnts_UniformAbscissa(Adaptor3d_Curve& C, const Standard_Real Abscissa, const Standard_Real U1,
                                         const Standard_Real U2, const Standard_Real Toler);
  Standard_EXPORT GCPnts_UniformAbscissa(Adaptor3d_Curve& C, const Standard_Integer NbPoints,
                                         const Standard_Real Toler);
  Standard_EXPORT GCPnts_UniformAbscissa(Adaptor3d_Curve& C, const Standard_Integer NbPoints,
                                         const Standard_Real U1, const Standard_Real U2,
                                         const Standard_Real Toler);
  Standard_EXPORT GCPnts_UniformAbscissa(Adaptor2d_Curve2d& C, const Standard_Real Abscissa,
                                         const Standard_Real Toler);
  Standard_EXPORT GCPnts_UniformAbscissa(Adaptor2d_Curve2d& C, const Standard_Real Abscissa,
                                         const Standard_Real U1, const Standard_Real U2,
                                         const Standard_Real Toler);
  Standard_EXPORT GCPnts_UniformAbscissa(Adaptor2d_Curve2d& C, const Standard_Integer NbPoints,
                                         const Standard_Real Toler);
  Standard_EXPORT GCPnts_UniformAbscissa(Adaptor2d_Curve2d& C, const Standard_Integer NbPoints,
                                         const Standard_Real U1, const Standard_Real U2,
                                         const Standard_Real Toler);

  Standard_EXPORT void Initialize(Adaptor3d_Curve& C, const Standard_Real Abscissa,
                                  const Standard_Real Toler);
  Standard_EXPORT void Initialize(Adaptor3d_Curve& C, const Standard_Real Abscissa, const Standard_Real U1,
                                  const Standard_Real U2, const Standard_Real Toler);
  Standard_EXPORT void Initialize(Adaptor3d_Curve& C, const Standard_Integer NbPoints,
                                  const Standard_Real Toler);
  Standard_EXPORT void Initialize(Adaptor3d_Curve& C, const Standard_Integer NbPoints, const Standard_Real U1,
                                  const Standard_Real U2, const Standard_Real Toler);
  Standard_EXPORT void Initialize(Adaptor2d_Curve2d& C, const Standard_Real Abscissa,
                                  const Standard_Real Toler);
  Standard_EXPORT void Initialize(Adaptor2d_Curve2d& C, const Standard_Real Abscissa, const Standard_Real U1,
                                  const Standard_Real U2, const Standard_Real Toler);
  Standard_EXPORT void Initialize(Adaptor2d_Curve2d& C, const Standard_Integer NbPoints,
                                  const Standard_Real Toler);
  Standard_EXPORT void Initialize(Adaptor2d_Curve2d& C, const Standard_Integer NbPoints, const Standard_Real U1,
                                  const Standard_Real U2, const Standard_Real Toler);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  Standard_EXPORT Standard_Integer NbPoints() const;

  Standard_EXPORT Standard_Real Parameter(const Standard_Integer Index) const;

private:
  template <class TheCurve>
  void initByAbscissa(TheCurve& C, const Standard_Real Abscissa, const Standard_Real U1, const Standard_Real U2,
                      const Standard_Real Toler);
  template <class TheCurve>
  void initByNumber(TheCurve& C, const Standard_Integer NbPoints, const Standard_Real U1, const Standard_Real U2,
                    const Standard_Real Toler);
  template <class TheCurve>
  void walk(TheCurve& C, const Standard_Real Abscissa, const Standard_Real U1, const Standard_Real U2,
            const Standard_Real L, const Standard_Real Resolution, const Standard_Integer Capacity);

  Standard_Boolean              myDone;
  Standard_Integer              myNbPoints;
  Standard_Real                 myAbscissa;
  Handle(TColStd_HArray1OfReal) myParams;
};

#endif
