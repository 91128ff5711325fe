// A coordinate system of space that may be left-handed: a location, a main
// direction Z and X and Y directions, with X ^ Y = Z (direct) or -Z
// (indirect).  The default is the absolute frame.
//
// gp_Ax3(A2) has A2's axes; gp_Ax3(P, N, Vx) and gp_Ax3(P, N) are direct
// and choose X as gp_Ax2 does.  The setters keep the handedness.  Ax2()
// gives the right-handed frame with the same origin and X: for an indirect
// frame its main direction is -Z.  A transformation moves X, Y and Z with
// the space, so a mirror changes the handedness.
#ifndef gp_Ax3_HeaderFile
#define gp_Ax3_HeaderFile

#include <gp_Ax2.hxx>

class gp_Ax3
{
public:
  DEFINE_STANDARD_ALLOC

  // The absolute frame.
  gp_Ax3() noexcept : axis(), vydir(gp_XYZ(0.0, 1.0, 0.0)), vxdir(gp_XYZ(1.0, 0.0, 0.0)) {}
  gp_Ax3(const gp_Ax2& theA2) noexcept
      : axis(theA2.Axis()), vydir(theA2.YDirection()), vxdir(theA2.XDirection())
  {
  }
  gp_Ax3(const gp_Pnt& theP, const gp_Dir& theN, const gp_Dir& theVx) : gp_Ax3(gp_Ax2(theP, theN, theVx)) {}
  gp_Ax3(const gp_Pnt& theP, const gp_Dir& theV) : gp_Ax3(gp_Ax2(theP, theV)) {}

  void XReverse() noexcept { vxdir.Reverse(); }
  void YReverse() noexcept { vydir.Reverse(); }
  void ZReverse() noexcept { axis.Reverse(); }

  Standard_EXPORT void SetAxis(const gp_Ax1& theA1);
  Standard_EXPORT void SetDirection(const gp_Dir& theV);
  void SetLocation(const gp_Pnt& theP) noexcept { axis.SetLocation(theP); }
  Standard_EXPORT void SetXDirection(const gp_Dir& theVx);
  Standard_EXPORT void SetYDirection(const gp_Dir& theVy);

  Standard_Real Angle(const gp_Ax3& theOther) const { return axis.Angle(theOther.axis); }
  const gp_Ax1& Axis() const noexcept { return axis; }
  // The right-handed frame with the same origin and X.
  gp_Ax2 Ax2() const
  {
    gp_Dir aZ = axis.Direction();
    if (!Direct())
      aZ.Reverse();
    return gp_Ax2(axis.Location(), aZ, vxdir);
  }
  const gp_Dir& Direction() const noexcept { return axis.Direction(); }
  const gp_Pnt& Location() const noexcept { return axis.Location(); }
  const gp_Dir& XDirection() const noexcept { return vxdir; }
  const gp_Dir& YDirection() const noexcept { return vydir; }
  // (X ^ Y) . Z > 0.
  Standard_Boolean Direct() const noexcept { return vxdir.XYZ().DotCross(vydir.XYZ(), axis.Direction().XYZ()) > 0.0; }

  Standard_EXPORT Standard_Boolean IsCoplanar(const gp_Ax3& theOther, const Standard_Real theLinearTolerance,
                                              const Standard_Real theAngularTolerance) const;
  Standard_EXPORT Standard_Boolean IsCoplanar(const gp_Ax1& theA1, const Standard_Real theLinearTolerance,
                                              const Standard_Real theAngularTolerance) const;

  Standard_EXPORT void Mirror(const gp_Pnt& theP);
  gp_Ax3 Mirrored(const gp_Pnt& theP) const
  {
    gp_Ax3 aRes(*this);
    aRes.Mirror(theP);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax1& theA1);
  gp_Ax3 Mirrored(const gp_Ax1& theA1) const
  {
    gp_Ax3 aRes(*this);
    aRes.Mirror(theA1);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax2& theA2);
  gp_Ax3 Mirrored(const gp_Ax2& theA2) const
  {
    gp_Ax3 aRes(*this);
    aRes.Mirror(theA2);
    return aRes;
  }
  Standard_EXPORT void Rotate(const gp_Ax1& theA1, const Standard_Real theAngle);
  gp_Ax3 Rotated(const gp_Ax1& theA1, const Standard_Real theAngle) const
  {
    gp_Ax3 aRes(*this);
    aRes.Rotate(theA1, theAngle);
    return aRes;
  }
  Standard_EXPORT void Scale(const gp_Pnt& theP, const Standard_Real theS);
  gp_Ax3 Scaled(const gp_Pnt& theP, const Standard_Real theS) const
  {
    gp_Ax3 aRes(*this);
    aRes.Scale(theP, theS);
    return aRes;
  }
  void Transform(const gp_Trsf& theT) noexcept
  {
    axis.Transform(theT);
    vxdir.Transform(theT);
    vydir.Transform(theT);
  }
  gp_Ax3 Transformed(const gp_Trsf& theT) const noexcept
  {
    gp_Ax3 aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }
  void Translate(const gp_Vec& theV) noexcept { axis.Translate(theV); }
  gp_Ax3 Translated(const gp_Vec& theV) const noexcept
  {
    gp_Ax3 aRes(*this);
    aRes.Translate(theV);
    return aRes;
  }
  void Translate(const gp_Pnt& theP1, const gp_Pnt& theP2) noexcept { axis.Translate(theP1, theP2); }
  gp_Ax3 Translated(const gp_Pnt& theP1, const gp_Pnt& theP2) const noexcept
  {
    gp_Ax3 aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

private:
  gp_Ax1 axis;
  gp_Dir vydir;
  gp_Dir vxdir;
};

#endif
