// The surface swept by a section law moved by a location law.
//
// Build first tries, when allowed, the exact surfaces of a translated or
// rotated constant (straight or circular) or conical section: plane,
// cylinder, cone, sphere, torus, extrusion or revolution.  Otherwise it
// approximates the sweep by a B-spline surface (U along the section, V
// along the path) with the 2D curves of the location law's restrictions and
// traces in its parameter plane.  ExchangeUV tells when an exact surface has
// U along the path.  A location law with 2D curves always takes the
// approximated road, which alone makes those curves.
//
// After a build that made no 2D curves, Restriction and Trace answer null
// handles and the error readers 0.
#ifndef GeomFill_Sweep_HeaderFile
#define GeomFill_Sweep_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <GeomFill_ApproxStyle.hxx>
#include <GeomFill_LocationLaw.hxx>
#include <GeomFill_SectionLaw.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColGeom2d_HArray1OfCurve.hxx>
#include <TColStd_HArray2OfReal.hxx>

class GeomFill_Sweep
{
public:
  DEFINE_STANDARD_ALLOC

  //! WithKpart allows the exact surfaces.
  Standard_EXPORT GeomFill_Sweep(const Handle(GeomFill_LocationLaw)& Location,
                                 const Standard_Boolean WithKpart = Standard_True);

  //! The path domain and the section domain; a section domain of
  //! (30.081996, 30.081996) means the section law's own.
  Standard_EXPORT void SetDomain(const Standard_Real First, const Standard_Real Last,
                                 const Standard_Real SectionFirst, const Standard_Real SectionLast);

  Standard_EXPORT void SetTolerance(const Standard_Real Tol3d, const Standard_Real BoundTol = 1.0,
                                    const Standard_Real Tol2d = 1.0e-5, const Standard_Real TolAngular = 1.0);

  //! Asks for a surface re-approximated C1 along the path when the first
  //! approximation is not.
  void SetForceApproxC1(const Standard_Boolean ForceApproxC1) { myForceApproxC1 = ForceApproxC1; }

  Standard_EXPORT void Build(const Handle(GeomFill_SectionLaw)& Section,
                             const GeomFill_ApproxStyle Methode = GeomFill_SectionBySurface,
                             const GeomAbs_Shape Continuity = GeomAbs_C2, const Standard_Integer Degmax = 10,
                             const Standard_Integer Segmax = 30);

  Standard_Boolean IsDone() const { return myDone; }
  Standard_Real    ErrorOnSurface() const { return myError; }

  Standard_EXPORT void ErrorOnRestriction(const Standard_Boolean IsFirst, Standard_Real& UError,
                                          Standard_Real& VError) const;
  //! Standard_OutOfRange " GeomFill_Sweep::ErrorOnTrace" above NumberOfTrace.
  Standard_EXPORT void ErrorOnTrace(const Standard_Integer IndexOfTrace, Standard_Real& UError,
                                    Standard_Real& VError) const;

  Handle(Geom_Surface) Surface() const { return mySurface; }

  Standard_EXPORT Handle(Geom2d_Curve) Restriction(const Standard_Boolean IsFirst) const;
  Standard_EXPORT Standard_Integer     NumberOfTrace() const;
  //! Standard_OutOfRange " GeomFill_Sweep::Trace" above NumberOfTrace.
  Standard_EXPORT Handle(Geom2d_Curve) Trace(const Standard_Integer IndexOfTrace) const;

  Standard_Boolean ExchangeUV() const { return myExchUV; }
  Standard_Boolean UReversed() const { return isUReversed; }
  Standard_Boolean VReversed() const { return isVReversed; }

private:
  Standard_Boolean Build2d(const GeomAbs_Shape Continuity, const Standard_Integer Degmax,
                           const Standard_Integer Segmax);
  Standard_Boolean BuildAll(const GeomAbs_Shape Continuity, const Standard_Integer Degmax,
                            const Standard_Integer Segmax);
  Standard_Boolean BuildKPart();

  //! Stores the trimmed 2D line u = U over the path domain at Index.
  void setIsoLine(const Standard_Integer Index, const Standard_Real U);

  Standard_Real                     First;
  Standard_Real                     Last;
  Standard_Real                     SFirst;
  Standard_Real                     SLast;
  Standard_Real                     Tol3d;
  Standard_Real                     BoundTol;
  Standard_Real                     Tol2d;
  Standard_Real                     TolAngular;
  Standard_Real                     myError;
  Standard_Boolean                  myForceApproxC1;
  Handle(GeomFill_LocationLaw)      myLoc;
  Handle(GeomFill_SectionLaw)       mySec;
  Handle(Geom_Surface)              mySurface;
  Handle(TColGeom2d_HArray1OfCurve) myCurve2d;
  Handle(TColStd_HArray2OfReal)     CError;
  Standard_Boolean                  myDone;
  Standard_Boolean                  myExchUV;
  Standard_Boolean                  isUReversed;
  Standard_Boolean                  isVReversed;
  Standard_Boolean                  myKPart;
};

#endif
