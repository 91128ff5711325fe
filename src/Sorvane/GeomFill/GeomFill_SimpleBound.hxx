// A boundary that is a free 3D curve, shared with the caller; without
// normals.
#ifndef GeomFill_SimpleBound_HeaderFile
#define GeomFill_SimpleBound_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <GeomFill_Boundary.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_SimpleBound, GeomFill_Boundary)

class GeomFill_SimpleBound : public GeomFill_Boundary
{
public:
  //! Keeps Curve (not copied).
  GeomFill_SimpleBound(const Handle(Adaptor3d_HCurve)& Curve, const Standard_Real Tol3d,
                       const Standard_Real Tolang)
      : GeomFill_Boundary(Tol3d, Tolang), myC3d(Curve)
  {
  }

  // Once a law is set, U is a parameter of the law, within Bounds, and no longer one of the curve.
  Standard_EXPORT gp_Pnt Value(const Standard_Real U) const override;
  Standard_EXPORT void   D1(const Standard_Real U, gp_Pnt& P, gp_Vec& V) const override;
  //! A failed interpolation (Standard_Failure) leaves the previous law.
  Standard_EXPORT void Reparametrize(const Standard_Real First, const Standard_Real Last,
                                     const Standard_Boolean FixStart, const Standard_Boolean FixEnd,
                                     const Standard_Real StartSlope, const Standard_Real EndSlope,
                                     const Standard_Boolean Reverse) override;
  // Derived at each call from the law and the curve's own range.
  Standard_EXPORT void Bounds(Standard_Real& First, Standard_Real& Last) const override;
  // A fixed answer: the curve is not examined.
  Standard_Boolean     IsDegenerated() const override { return Standard_False; }

  DEFINE_STANDARD_RTTI(GeomFill_SimpleBound)

private:
  // Shared handle that must not be null, since evaluation dereferences it without a test.
  Handle(Adaptor3d_HCurve) myC3d;
  // Maps a boundary parameter to a curve parameter; null until a first Reparametrize succeeds.
  Handle(Law_Function)     myPar;
};

#endif
