// The result of a surface approximation along sections: a B-spline surface
// with a family of 2D B-spline curves sharing one knot vector, and the
// tolerances reached.  The surface approximators of sweeping and skinning
// implement it.
#ifndef AppBlend_Approx_HeaderFile
#define AppBlend_Approx_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>

// Callers test IsDone first, ask the shape methods for the sizes, then either have their own
// arrays filled or read the stored ones by reference. AppBlend_SectionApprox raises
// StdFail_NotDone from the result accessors when no run has succeeded.
class AppBlend_Approx
{
public:
  DEFINE_STANDARD_ALLOC

  virtual Standard_Boolean IsDone() const = 0;
  // Gives the dimensions that the arrays passed to Surface need.
  virtual void             SurfShape(Standard_Integer& UDegree, Standard_Integer& VDegree,
                                     Standard_Integer& NbUPoles, Standard_Integer& NbVPoles,
                                     Standard_Integer& NbUKnots, Standard_Integer& NbVKnots) const = 0;
  // Poles and weights have one row per U pole and one column per V pole; knots are listed once,
  // with their multiplicities apart.
  virtual void Surface(TColgp_Array2OfPnt& TPoles, TColStd_Array2OfReal& TWeights, TColStd_Array1OfReal& TUKnots,
                       TColStd_Array1OfReal& TVKnots, TColStd_Array1OfInteger& TUMults,
                       TColStd_Array1OfInteger& TVMults) const                     = 0;
  virtual Standard_Integer               UDegree() const                          = 0;
  virtual Standard_Integer               VDegree() const                          = 0;
  virtual const TColgp_Array2OfPnt&      SurfPoles() const                        = 0;
  virtual const TColStd_Array2OfReal&    SurfWeights() const                      = 0;
  virtual const TColStd_Array1OfReal&    SurfUKnots() const                       = 0;
  virtual const TColStd_Array1OfReal&    SurfVKnots() const                       = 0;
  virtual const TColStd_Array1OfInteger& SurfUMults() const                       = 0;
  virtual const TColStd_Array1OfInteger& SurfVMults() const                       = 0;
  virtual Standard_Integer               NbCurves2d() const                       = 0;
  // One shape serves all the 2D curves, since they share degree, knots and multiplicities.
  virtual void Curves2dShape(Standard_Integer& Degree, Standard_Integer& NbPoles, Standard_Integer& NbKnots) const = 0;
  // Index runs from 1 to NbCurves2d.
  virtual void Curve2d(const Standard_Integer Index, TColgp_Array1OfPnt2d& TPoles, TColStd_Array1OfReal& TKnots,
                       TColStd_Array1OfInteger& TMults) const                       = 0;
  virtual Standard_Integer               Curves2dDegree() const                     = 0;
  virtual const TColgp_Array1OfPnt2d&    Curve2dPoles(const Standard_Integer Index) const = 0;
  virtual const TColStd_Array1OfReal&    Curves2dKnots() const                      = 0;
  virtual const TColStd_Array1OfInteger& Curves2dMults() const                      = 0;
  // These are the errors measured on the fit and may exceed the tolerances asked for.
  virtual void                           TolReached(Standard_Real& Tol3d, Standard_Real& Tol2d) const = 0;
  virtual Standard_Real                  TolCurveOnSurf(const Standard_Integer Index) const           = 0;

  // Virtual so that an approximator deleted through this interface runs its own destructor.
  Standard_EXPORT virtual ~AppBlend_Approx();
};

#endif
