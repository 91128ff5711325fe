// A parameterised curve of the plane.
//
// The parameter runs over [FirstParameter, LastParameter]; unbounded ends
// are -/+ Precision::Infinite().  A periodic curve may be evaluated at any
// parameter, the others anywhere their definition extends (for pole-based
// curves, the end spans continued).
//
// Reverse changes the orientation in place; the point at parameter U before
// is the point at ReversedParameter(U) after.  Reversed does the same on a
// copy.  Transform may change the parameterisation (lines and parabolas
// scale their parameter): the point at U before is the point at
// TransformedParameter(U, T) after, and ParametricTransformation(T) is the
// factor of that map when it is linear.
//
// Continuity is the continuity of the curve over its whole definition;
// IsCN(N) tells whether it is at least C^N there.  DN(U, N) is the
// derivative of order N >= 1; N < 1 raises Standard_RangeError.
#ifndef Geom2d_Curve_HeaderFile
#define Geom2d_Curve_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Geom2d_Geometry.hxx>

DEFINE_STANDARD_HANDLE(Geom2d_Curve, Geom2d_Geometry)

class Geom2d_Curve : public Geom2d_Geometry
{
public:
  DEFINE_STANDARD_ALLOC

  virtual void          Reverse() = 0;
  virtual Standard_Real ReversedParameter(const Standard_Real U) const = 0;
  // U by default: the parameterisation is kept.
  Standard_EXPORT virtual Standard_Real TransformedParameter(const Standard_Real U, const gp_Trsf2d& theT) const;
  // 1 by default.
  Standard_EXPORT virtual Standard_Real ParametricTransformation(const gp_Trsf2d& theT) const;

  virtual Standard_Real    FirstParameter() const = 0;
  virtual Standard_Real    LastParameter() const = 0;
  virtual Standard_Boolean IsClosed() const = 0;
  virtual Standard_Boolean IsPeriodic() const = 0;
  // The period of a periodic curve; Standard_NoSuchObject for the others.
  Standard_EXPORT virtual Standard_Real Period() const;

  virtual GeomAbs_Shape    Continuity() const = 0;
  virtual Standard_Boolean IsCN(const Standard_Integer N) const = 0;

  virtual void     D0(const Standard_Real U, gp_Pnt2d& theP) const = 0;
  virtual void     D1(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1) const = 0;
  virtual void     D2(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const = 0;
  virtual void     D3(const Standard_Real U, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                      gp_Vec2d& theV3) const = 0;
  virtual gp_Vec2d DN(const Standard_Real U, const Standard_Integer N) const = 0;

  // A reversed copy.
  Standard_EXPORT Handle(Geom2d_Curve) Reversed() const;

  gp_Pnt2d Value(const Standard_Real U) const
  {
    gp_Pnt2d aP;
    D0(U, aP);
    return aP;
  }

  DEFINE_STANDARD_RTTI(Geom2d_Curve)
};

#endif
