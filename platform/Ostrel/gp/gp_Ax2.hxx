// A right-handed coordinate system of space: a location, a main direction
// N and an X direction, with Y = N ^ X.  The default is the absolute frame
// (origin, N = +Z, X = +X).
//
// gp_Ax2(P, N, Vx) takes X as Vx projected perpendicular to N; a Vx parallel
// to N raises Standard_ConstructionError (empty message).  SetXDirection and
// SetYDirection keep N the same way.  SetDirection / SetAxis make the main
// direction exactly the new one and rebuild X from the old X projected on
// the new plane (from the old Y when the old X is parallel to the new N).
//
// gp_Ax2(P, N) chooses X by the rule shared with gp_Ax3(P, N) and
// gp_Pln(P, N): with k the index of the coordinate of N of largest magnitude
// (the first one on ties), X is the unit vector of E ^ N, where E is the
// unit vector of the axis k + 2 (mod 3).  So N = +Z gives X = +X, N = +X
// gives X = +Y and N = +Y gives X = +Z.
//
// A transformation moves X and Y with the space and takes N = X ^ Y: a
// point on a curve placed on the frame keeps its parameter, and a mirror
// reverses the main direction relative to the transformed one.
#ifndef gp_Ax2_HeaderFile
#define gp_Ax2_HeaderFile

#include <gp_Ax1.hxx>

class gp_Ax2
{
public:
  DEFINE_STANDARD_ALLOC

  // The absolute frame.
  gp_Ax2() noexcept : axis(), vydir(gp_XYZ(0.0, 1.0, 0.0)), vxdir(gp_XYZ(1.0, 0.0, 0.0)) {}
  Standard_EXPORT gp_Ax2(const gp_Pnt& theP, const gp_Dir& theN, const gp_Dir& theVx);
  Standard_EXPORT gp_Ax2(const gp_Pnt& theP, const gp_Dir& theV);

  Standard_EXPORT void SetAxis(const gp_Ax1& theA1);
  Standard_EXPORT void SetDirection(const gp_Dir& theV);
  void SetLocation(const gp_Pnt& theP) noexcept { axis.SetLocation(theP); }
  Standard_EXPORT void SetXDirection(const gp_Dir& theVx);
  Standard_EXPORT void SetYDirection(const gp_Dir& theVy);

  // The angle between the main directions, in [0, pi].
  Standard_Real Angle(const gp_Ax2& theOther) const { return axis.Angle(theOther.axis); }
  const gp_Ax1& Axis() const noexcept { return axis; }
  const gp_Dir& Direction() const noexcept { return axis.Direction(); }
  const gp_Pnt& Location() const noexcept { return axis.Location(); }
  const gp_Dir& XDirection() const noexcept { return vxdir; }
  const gp_Dir& YDirection() const noexcept { return vydir; }

  // The main directions are parallel within theAngularTolerance and each
  // location lies within theLinearTolerance of the other's plane.
  Standard_EXPORT Standard_Boolean IsCoplanar(const gp_Ax2& theOther, const Standard_Real theLinearTolerance,
                                              const Standard_Real theAngularTolerance) const;
  // theA1 lies in the plane of this frame, within the tolerances.
  Standard_EXPORT Standard_Boolean IsCoplanar(const gp_Ax1& theA1, const Standard_Real theLinearTolerance,
                                              const Standard_Real theAngularTolerance) const;

  Standard_EXPORT void Mirror(const gp_Pnt& theP);
  gp_Ax2 Mirrored(const gp_Pnt& theP) const
  {
    gp_Ax2 aRes(*this);
    aRes.Mirror(theP);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax1& theA1);
  gp_Ax2 Mirrored(const gp_Ax1& theA1) const
  {
    gp_Ax2 aRes(*this);
    aRes.Mirror(theA1);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax2& theA2);
  gp_Ax2 Mirrored(const gp_Ax2& theA2) const
  {
    gp_Ax2 aRes(*this);
    aRes.Mirror(theA2);
    return aRes;
  }
  Standard_EXPORT void Rotate(const gp_Ax1& theA1, const Standard_Real theAngle);
  gp_Ax2 Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const
  {
    gp_Ax2 aRes(*this);
    aRes.Rotate(theA1, theAngle);
    return aRes;
  }
  Standard_EXPORT void Scale(const gp_Pnt& theP, const Standard_Real theS);
  gp_Ax2 Scaled(const gp_Pnt& theP, const Standard_Real theS) const
  {
    gp_Ax2 aRes(*this);
    aRes.Scale(theP, theS);
    return aRes;
  }
  Standard_EXPORT void Transform(const gp_Trsf& theT);
  gp_Ax2 Transformed(const gp_Trsf& theT) const
  {
    gp_Ax2 aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }
  void Translate(const gp_Vec& theV) noexcept { axis.Translate(theV); }
  gp_Ax2 Translated(const gp_Vec& theV) const noexcept
  {
    gp_Ax2 aRes(*this);
    aRes.Translate(theV);
    return aRes;
  }
  void Translate(const gp_Pnt& theP1, const gp_Pnt& theP2) noexcept { axis.Translate(theP1, theP2); }
  gp_Ax2 Translated(const gp_Pnt& theP1, const gp_Pnt& theP2) const noexcept
  {
    gp_Ax2 aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

private:
  gp_Ax1 axis;
  gp_Dir vydir;
  gp_Dir vxdir;
};

#endif
