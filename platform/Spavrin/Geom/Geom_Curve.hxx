// A parameterised curve of space (abstract).
//
// Virtual operations after those of Geom_Geometry, in this order: Reverse,
// ReversedParameter, TransformedParameter, ParametricTransformation,
// FirstParameter, LastParameter, IsClosed, IsPeriodic, Period, Continuity,
// IsCN, D0, D1, D2, D3, DN.
//
// Reverse turns the curve in place; the point at parameter U of the curve
// before is then at ReversedParameter(U).  After Transform(T) the point that
// was at U is at TransformedParameter(U, T) = U * ParametricTransformation(T)
// (the curves whose parameter measures a length scale it).  Unbounded ends
// are -Precision::Infinite() and +Precision::Infinite().  Period raises
// Standard_NoSuchObject on a curve that is not periodic; DN raises
// Standard_RangeError for an order below 1.
#ifndef Geom_Curve_HeaderFile
#define Geom_Curve_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Geom_Geometry.hxx>

DEFINE_STANDARD_HANDLE(Geom_Curve, Geom_Geometry)

class Geom_Curve : public Geom_Geometry
{
public:
  DEFINE_STANDARD_ALLOC

  virtual void          Reverse() = 0;
  virtual Standard_Real ReversedParameter(const Standard_Real U) const = 0;
  Standard_EXPORT virtual Standard_Real TransformedParameter(const Standard_Real U, const gp_Trsf& theT) const;
  Standard_EXPORT virtual Standard_Real ParametricTransformation(const gp_Trsf& theT) const;

  virtual Standard_Real    FirstParameter() const = 0;
  virtual Standard_Real    LastParameter() const = 0;
  virtual Standard_Boolean IsClosed() const = 0;
  virtual Standard_Boolean IsPeriodic() const = 0;
  Standard_EXPORT virtual Standard_Real Period() const;

  virtual GeomAbs_Shape    Continuity() const = 0;
  virtual Standard_Boolean IsCN(const Standard_Integer N) const = 0;

  virtual void   D0(const Standard_Real U, gp_Pnt& theP) const = 0;
  virtual void   D1(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1) const = 0;
  virtual void   D2(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const = 0;
  virtual void   D3(const Standard_Real U, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const = 0;
  virtual gp_Vec DN(const Standard_Real U, const Standard_Integer N) const = 0;

  // A reversed copy.
  Standard_EXPORT Handle(Geom_Curve) Reversed() const;

  // The point at U (D0).
  gp_Pnt Value(const Standard_Real U) const
  {
    gp_Pnt aP;
    D0(U, aP);
    return aP;
  }

  DEFINE_STANDARD_RTTI(Geom_Curve)
};

#endif
