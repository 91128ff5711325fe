// One side of a surface to fill: a curve, a curve on a surface (which also
// gives the surface normal along the side) or a side collapsed to a point.
//
// A boundary answers its point and first derivative at a parameter, its
// range and, when it has them, the unit normal and its derivative.  It can
// be given a new range through an arc-length law so that the sides of a
// patch share common ranges; it carries the 3D and angular tolerances of
// the filling.  Evaluation has no side effects.
#ifndef GeomFill_Boundary_HeaderFile
#define GeomFill_Boundary_HeaderFile

#include <Law_Function.hxx>
#include <MMgt_TShared.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

class Adaptor3d_Curve;

DEFINE_STANDARD_HANDLE(GeomFill_Boundary, MMgt_TShared)

class GeomFill_Boundary : public MMgt_TShared
{
public:
  virtual gp_Pnt Value(const Standard_Real U) const = 0;
  virtual void   D1(const Standard_Real U, gp_Pnt& P, gp_Vec& V) const = 0;

  virtual Standard_Boolean HasNormals() const { return Standard_False; }

  //! Standard_Failure "GeomFill_Boundary::Norm : Undefined normals".
  Standard_EXPORT virtual gp_Vec Norm(const Standard_Real U) const;
  //! Standard_Failure "GeomFill_Boundary::Norm : Undefined normals".
  Standard_EXPORT virtual void D1Norm(const Standard_Real U, gp_Vec& N, gp_Vec& DN) const;

  //! Maps [First, Last] onto the side by arc length (reversed when Reverse
  //! is true), with the end slopes imposed where FixStart and FixEnd ask.
  virtual void Reparametrize(const Standard_Real First, const Standard_Real Last, const Standard_Boolean FixStart,
                             const Standard_Boolean FixEnd, const Standard_Real StartSlope,
                             const Standard_Real EndSlope, const Standard_Boolean Reverse) = 0;

  virtual void             Bounds(Standard_Real& First, Standard_Real& Last) const = 0;
  virtual Standard_Boolean IsDegenerated() const = 0;

  //! The points at both ends of Bounds.
  Standard_EXPORT void Points(gp_Pnt& PFirst, gp_Pnt& PLast) const;

  Standard_Real Tol3d() const noexcept { return myTol3d; }
  void          Tol3d(const Standard_Real Tol) noexcept { myTol3d = Tol; }
  Standard_Real Tolang() const noexcept { return myTolang; }
  void          Tolang(const Standard_Real Tol) noexcept { myTolang = Tol; }

  DEFINE_STANDARD_RTTI(GeomFill_Boundary)

protected:
  GeomFill_Boundary(const Standard_Real Tol3d, const Standard_Real Tolang) noexcept
      : myTol3d(Tol3d), myTolang(Tolang)
  {
  }

  //! The curve parameter X of the boundary parameter U and dX/dU through
  //! the law (X = U and 1 without one).
  static void mapParameter(const Handle(Law_Function)& theLaw, const Standard_Real U, Standard_Real& X,
                           Standard_Real& DX)
  {
    if (theLaw.IsNull())
    {
      X  = U;
      DX = 1.0;
    }
    else
      theLaw->D1(U, X, DX);
  }

  static Standard_Real mapParameter(const Handle(Law_Function)& theLaw, const Standard_Real U)
  {
    return theLaw.IsNull() ? U : theLaw->Value(U);
  }

  //! The arc-length law of a curve, from [First, Last] onto its own range.
  Standard_EXPORT static Handle(Law_Function) arcLengthLaw(const Adaptor3d_Curve& theCurve,
                                                           const Standard_Real First, const Standard_Real Last,
                                                           const Standard_Boolean FixStart,
                                                           const Standard_Boolean FixEnd,
                                                           const Standard_Real StartSlope,
                                                           const Standard_Real EndSlope,
                                                           const Standard_Boolean Reverse);

  //! The law's range, or [CurveFirst, CurveLast] without one.
  static void lawBounds(const Handle(Law_Function)& theLaw, const Standard_Real theCurveFirst,
                        const Standard_Real theCurveLast, Standard_Real& First, Standard_Real& Last)
  {
    if (theLaw.IsNull())
    {
      First = theCurveFirst;
      Last  = theCurveLast;
    }
    else
      theLaw->Bounds(First, Last);
  }

private:
  Standard_Real myTol3d;
  Standard_Real myTolang;
};

#endif
