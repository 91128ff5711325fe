// A circle of space: centre and plane given by a right-handed gp_Ax2, the
// point at parameter u being O + R (cos u X + sin u Y).  A radius below 0
// raises Standard_ConstructionError (empty message); 0 is accepted.  The
// default circle lies on the absolute frame with the radius RealLast().
#ifndef gp_Circ_HeaderFile
#define gp_Circ_HeaderFile

#include <gp_Ax2.hxx>

class gp_Circ
{
public:
  DEFINE_STANDARD_ALLOC

  gp_Circ() noexcept : pos(), radius(RealLast()) {}
  gp_Circ(const gp_Ax2& theA2, const Standard_Real theRadius) : pos(theA2), radius(theRadius)
  {
    if (!(theRadius >= 0.0))
      Standard_ConstructionError::Raise("");
  }

  // The main axis becomes theA1; X is kept as far as possible.
  void SetAxis(const gp_Ax1& theA1) { pos.SetAxis(theA1); }
  void SetLocation(const gp_Pnt& theP) noexcept { pos.SetLocation(theP); }
  void SetPosition(const gp_Ax2& theA2) noexcept { pos = theA2; }

  // The main axis (location and normal of the plane).
  const gp_Ax1& Axis() const noexcept { return pos.Axis(); }
  const gp_Pnt& Location() const noexcept { return pos.Location(); }
  const gp_Ax2& Position() const noexcept { return pos; }
  gp_Ax1 XAxis() const noexcept { return gp_Ax1(pos.Location(), pos.XDirection()); }
  gp_Ax1 YAxis() const noexcept { return gp_Ax1(pos.Location(), pos.YDirection()); }

  void SetRadius(const Standard_Real theRadius)
  {
    if (!(theRadius >= 0.0))
      Standard_ConstructionError::Raise("");
    radius = theRadius;
  }
  Standard_Real Radius() const noexcept { return radius; }

  // The distance from theP to the circle.
  Standard_Real Distance(const gp_Pnt& theP) const { return std::sqrt(SquareDistance(theP)); }
  Standard_EXPORT Standard_Real SquareDistance(const gp_Pnt& theP) const;
  Standard_Boolean Contains(const gp_Pnt& theP, const Standard_Real theLinearTolerance) const
  {
    return Distance(theP) <= theLinearTolerance;
  }

  // Symmetry about a point, a line or a plane.
  Standard_EXPORT void Mirror(const gp_Pnt& theP);
  gp_Circ Mirrored(const gp_Pnt& theP) const
  {
    gp_Circ aRes(*this);
    aRes.Mirror(theP);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax1& theA1);
  gp_Circ Mirrored(const gp_Ax1& theA1) const
  {
    gp_Circ aRes(*this);
    aRes.Mirror(theA1);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax2& theA2);
  gp_Circ Mirrored(const gp_Ax2& theA2) const
  {
    gp_Circ aRes(*this);
    aRes.Mirror(theA2);
    return aRes;
  }
  // Rotation by theAngle about theA1.
  Standard_EXPORT void Rotate(const gp_Ax1& theA1, const Standard_Real theAngle);
  gp_Circ Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const
  {
    gp_Circ aRes(*this);
    aRes.Rotate(theA1, theAngle);
    return aRes;
  }
  // Scaling by theS about theP.
  Standard_EXPORT void Scale(const gp_Pnt& theP, const Standard_Real theS);
  gp_Circ Scaled(const gp_Pnt& theP, const Standard_Real theS) const
  {
    gp_Circ aRes(*this);
    aRes.Scale(theP, theS);
    return aRes;
  }
  Standard_EXPORT void Transform(const gp_Trsf& theT);
  gp_Circ Transformed(const gp_Trsf& theT) const
  {
    gp_Circ aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }
  void Translate(const gp_Vec& theV) noexcept { pos.Translate(theV); }
  gp_Circ Translated(const gp_Vec& theV) const noexcept
  {
    gp_Circ aRes(*this);
    aRes.Translate(theV);
    return aRes;
  }
  void Translate(const gp_Pnt& theP1, const gp_Pnt& theP2) noexcept { pos.Translate(theP1, theP2); }
  gp_Circ Translated(const gp_Pnt& theP1, const gp_Pnt& theP2) const noexcept
  {
    gp_Circ aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

private:
  gp_Ax2        pos;
  Standard_Real radius;
};

#endif
