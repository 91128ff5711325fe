// A plane placed on a gp_Ax3 (which may be left-handed): the point at
// parameters (u, v) is O + u X + v Y.  The default plane is the absolute
// XOY plane.
//
// Coefficients(A, B, C, D) gives the unit main direction as (A, B, C),
// negated when the frame is left-handed, and D = -(A x0 + B y0 + C z0):
// A x + B y + C z + D is the signed distance to the plane, positive on the
// side of X ^ Y.
//
// gp_Pln(P, N) chooses X as gp_Ax2(P, N) does.  gp_Pln(A, B, C, D) is placed
// on a direct frame at the foot of the perpendicular from the origin, with
// the main direction (A, B, C) normalised and X chosen the same way; a null
// (A, B, C) raises Standard_ConstructionError.
#ifndef gp_Pln_HeaderFile
#define gp_Pln_HeaderFile

#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>

class gp_Pln
{
public:
  DEFINE_STANDARD_ALLOC

  gp_Pln() noexcept {}
  gp_Pln(const gp_Ax3& theA3) noexcept : pos(theA3) {}
  gp_Pln(const gp_Pnt& theP, const gp_Dir& theV) : pos(theP, theV) {}
  Standard_EXPORT gp_Pln(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC,
                         const Standard_Real theD);

  void Coefficients(Standard_Real& theA, Standard_Real& theB, Standard_Real& theC, Standard_Real& theD) const noexcept
  {
    gp_XYZ aN = pos.Direction().XYZ();
    if (!pos.Direct())
      aN.Reverse();
    aN.Coord(theA, theB, theC);
    theD = -aN.Dot(pos.Location().XYZ());
  }

  // The main axis becomes theA1; X is kept as far as possible and the
  // handedness is kept.
  void SetAxis(const gp_Ax1& theA1) { pos.SetAxis(theA1); }
  void SetLocation(const gp_Pnt& theP) noexcept { pos.SetLocation(theP); }
  void SetPosition(const gp_Ax3& theA3) noexcept { pos = theA3; }

  // True when the frame is right-handed.
  Standard_Boolean Direct() const noexcept { return pos.Direct(); }
  // The location and the main direction.
  const gp_Ax1& Axis() const noexcept { return pos.Axis(); }
  const gp_Pnt& Location() const noexcept { return pos.Location(); }
  const gp_Ax3& Position() const noexcept { return pos; }
  gp_Ax1 XAxis() const noexcept { return gp_Ax1(pos.Location(), pos.XDirection()); }
  gp_Ax1 YAxis() const noexcept { return gp_Ax1(pos.Location(), pos.YDirection()); }

  Standard_Real Distance(const gp_Pnt& theP) const noexcept
  {
    return std::fabs((theP.XYZ() - pos.Location().XYZ()).Dot(pos.Direction().XYZ()));
  }
  Standard_Real SquareDistance(const gp_Pnt& theP) const noexcept
  {
    const Standard_Real aD = Distance(theP);
    return aD * aD;
  }
  // For a line parallel to the plane within Precision::Angular(), the
  // distance of its location; 0 otherwise.
  Standard_EXPORT Standard_Real Distance(const gp_Lin& theL) const;
  Standard_Real SquareDistance(const gp_Lin& theL) const
  {
    const Standard_Real aD = Distance(theL);
    return aD * aD;
  }
  // For parallel planes, the distance of theOther's location; 0 otherwise.
  Standard_EXPORT Standard_Real Distance(const gp_Pln& theOther) const;
  Standard_Real SquareDistance(const gp_Pln& theOther) const
  {
    const Standard_Real aD = Distance(theOther);
    return aD * aD;
  }
  Standard_Boolean Contains(const gp_Pnt& theP, const Standard_Real theLinearTolerance) const noexcept
  {
    return Distance(theP) <= theLinearTolerance;
  }
  // The line lies in the plane within the tolerances.
  Standard_Boolean Contains(const gp_Lin& theL, const Standard_Real theLinearTolerance,
                            const Standard_Real theAngularTolerance) const
  {
    return Contains(theL.Location(), theLinearTolerance)
           && pos.Direction().IsNormal(theL.Direction(), theAngularTolerance);
  }

  // Symmetry about a point, a line or a plane.
  Standard_EXPORT void Mirror(const gp_Pnt& theP);
  gp_Pln Mirrored(const gp_Pnt& theP) const
  {
    gp_Pln aRes(*this);
    aRes.Mirror(theP);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax1& theA1);
  gp_Pln Mirrored(const gp_Ax1& theA1) const
  {
    gp_Pln aRes(*this);
    aRes.Mirror(theA1);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax2& theA2);
  gp_Pln Mirrored(const gp_Ax2& theA2) const
  {
    gp_Pln aRes(*this);
    aRes.Mirror(theA2);
    return aRes;
  }
  // Rotation by theAngle about theA1.
  Standard_EXPORT void Rotate(const gp_Ax1& theA1, const Standard_Real theAngle);
  gp_Pln Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const
  {
    gp_Pln aRes(*this);
    aRes.Rotate(theA1, theAngle);
    return aRes;
  }
  // Scaling by theS about theP.
  Standard_EXPORT void Scale(const gp_Pnt& theP, const Standard_Real theS);
  gp_Pln Scaled(const gp_Pnt& theP, const Standard_Real theS) const
  {
    gp_Pln aRes(*this);
    aRes.Scale(theP, theS);
    return aRes;
  }
  Standard_EXPORT void Transform(const gp_Trsf& theT);
  gp_Pln Transformed(const gp_Trsf& theT) const
  {
    gp_Pln aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }
  void Translate(const gp_Vec& theV) noexcept { pos.Translate(theV); }
  gp_Pln Translated(const gp_Vec& theV) const noexcept
  {
    gp_Pln aRes(*this);
    aRes.Translate(theV);
    return aRes;
  }
  void Translate(const gp_Pnt& theP1, const gp_Pnt& theP2) noexcept { pos.Translate(theP1, theP2); }
  gp_Pln Translated(const gp_Pnt& theP1, const gp_Pnt& theP2) const noexcept
  {
    gp_Pln aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

private:
  gp_Ax3 pos;
};

#endif
