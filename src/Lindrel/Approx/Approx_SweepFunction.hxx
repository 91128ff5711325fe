// A surface swept by a moving section.
//
// For every parameter of the path the function gives one section as a
// B-spline curve of fixed structure (the same number of poles, knots,
// multiplicities and degree at every parameter): its 3D poles, its weights
// when the section is rational, and one 2D point per attached parameter
// curve, with their first and second derivatives along the path.  Pole and
// weight arrays are indexed 1..NbPoles, 2D points 1..Nb2dCurves.
//
// D0, D1 and D2 fill the given arrays in place and answer false when the
// values are not valid at Param; they never raise for that.  The operations
// with a body here raise Standard_NotImplemented: a function asked for one
// of them must override it (D1 and D2 when C1 or C2 is wanted of an
// approximation; Resolution when it carries 2D curves; GetMinimalWeight,
// MaximalSection and BarycentreOfSurf when it is rational).
#ifndef Approx_SweepFunction_HeaderFile
#define Approx_SweepFunction_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <MMgt_TShared.hxx>
#include <Standard_DefineHandle.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_Array1OfVec2d.hxx>
#include <gp_Pnt.hxx>

DEFINE_STANDARD_HANDLE(Approx_SweepFunction, MMgt_TShared)

class Approx_SweepFunction : public MMgt_TShared
{
public:
  Standard_EXPORT virtual Standard_Boolean D0(const Standard_Real Param, const Standard_Real First,
                                              const Standard_Real Last, TColgp_Array1OfPnt& Poles,
                                              TColgp_Array1OfPnt2d& Poles2d,
                                              TColStd_Array1OfReal& Weights) = 0;

  Standard_EXPORT virtual Standard_Boolean D1(const Standard_Real Param, const Standard_Real First,
                                              const Standard_Real Last, TColgp_Array1OfPnt& Poles,
                                              TColgp_Array1OfVec& DPoles, TColgp_Array1OfPnt2d& Poles2d,
                                              TColgp_Array1OfVec2d& DPoles2d, TColStd_Array1OfReal& Weights,
                                              TColStd_Array1OfReal& DWeights);

  Standard_EXPORT virtual Standard_Boolean D2(const Standard_Real Param, const Standard_Real First,
                                              const Standard_Real Last, TColgp_Array1OfPnt& Poles,
                                              TColgp_Array1OfVec& DPoles, TColgp_Array1OfVec& D2Poles,
                                              TColgp_Array1OfPnt2d& Poles2d, TColgp_Array1OfVec2d& DPoles2d,
                                              TColgp_Array1OfVec2d& D2Poles2d, TColStd_Array1OfReal& Weights,
                                              TColStd_Array1OfReal& DWeights, TColStd_Array1OfReal& D2Weights);

  // The number of 2D curves carried along the sweep.
  Standard_EXPORT virtual Standard_Integer Nb2dCurves() const = 0;

  // The structure of every section: its number of poles, of distinct knots
  // and its degree.
  Standard_EXPORT virtual void SectionShape(Standard_Integer& NbPoles, Standard_Integer& NbKnots,
                                            Standard_Integer& Degree) const = 0;

  Standard_EXPORT virtual void Knots(TColStd_Array1OfReal& TKnots) const = 0;
  Standard_EXPORT virtual void Mults(TColStd_Array1OfInteger& TMults) const = 0;
  Standard_EXPORT virtual Standard_Boolean IsRational() const = 0;

  // Intervals of continuity S of the path; T is sized 1..NbIntervals + 1.
  Standard_EXPORT virtual Standard_Integer NbIntervals(const GeomAbs_Shape S) const = 0;
  Standard_EXPORT virtual void Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const = 0;

  // The interval of the path on which the next evaluations lie.
  Standard_EXPORT virtual void SetInterval(const Standard_Real First, const Standard_Real Last) = 0;

  // The tolerances on the two parameters of 2D curve Index that correspond
  // to the 3D tolerance Tol.
  Standard_EXPORT virtual void Resolution(const Standard_Integer Index, const Standard_Real Tol,
                                          Standard_Real& TolU, Standard_Real& TolV) const;

  // One 3D tolerance per section pole, from the boundary, surface and angular
  // tolerances.
  Standard_EXPORT virtual void GetTolerance(const Standard_Real BoundTol, const Standard_Real SurfTol,
                                            const Standard_Real AngleTol,
                                            TColStd_Array1OfReal& Tol3d) const = 0;

  // The tolerances to which the function computes internally.
  Standard_EXPORT virtual void SetTolerance(const Standard_Real Tol3d, const Standard_Real Tol2d) = 0;

  // A point near the swept surface (rational sections).
  Standard_EXPORT virtual gp_Pnt BarycentreOfSurf() const;

  // The size of the largest section (rational sections).
  Standard_EXPORT virtual Standard_Real MaximalSection() const;

  // The smallest weight of each pole along the sweep (rational sections).
  Standard_EXPORT virtual void GetMinimalWeight(TColStd_Array1OfReal& Weights) const;

  DEFINE_STANDARD_RTTI(Approx_SweepFunction)
};

#endif
