// A coordinate system of the plane: a location and orthonormal X and Y
// directions.  It is direct (counter-clockwise) when X ^ Y >= 0, indirect
// otherwise.  The default is the origin with X = (1, 0), Y = (0, 1).
//
// gp_Ax22d(P, Vx, Vy) keeps Vx as X and puts Y on the side of Vy: Y is X
// turned by +90 degrees when Vx ^ Vy >= 0, by -90 degrees otherwise.
// gp_Ax22d(P, Vx, Sense) and gp_Ax22d(A, Sense) turn X by +90 degrees when
// Sense is true, by -90 degrees otherwise.  The setters keep the sense.  A
// transformation moves X and Y with the plane, so a mirror changes the
// sense.
#ifndef gp_Ax22d_HeaderFile
#define gp_Ax22d_HeaderFile

#include <gp_Ax2d.hxx>

class gp_Ax22d
{
public:
  DEFINE_STANDARD_ALLOC

  gp_Ax22d() noexcept : point(), vydir(gp_XY(0.0, 1.0)), vxdir() {}
  gp_Ax22d(const gp_Pnt2d& theP, const gp_Dir2d& theVx, const gp_Dir2d& theVy) noexcept
      : point(theP), vydir(turned(theVx, theVx.Crossed(theVy) >= 0.0)), vxdir(theVx)
  {
  }
  gp_Ax22d(const gp_Pnt2d& theP, const gp_Dir2d& theVx, const Standard_Boolean theIsSense = Standard_True) noexcept
      : point(theP), vydir(turned(theVx, theIsSense)), vxdir(theVx)
  {
  }
  gp_Ax22d(const gp_Ax2d& theA, const Standard_Boolean theIsSense = Standard_True) noexcept
      : point(theA.Location()), vydir(turned(theA.Direction(), theIsSense)), vxdir(theA.Direction())
  {
  }

  // Location, X and Y of theA.
  void SetAxis(const gp_Ax22d& theA) noexcept { *this = theA; }
  // X becomes theA's direction and the location theA's; Y follows with the
  // same sense.
  void SetXAxis(const gp_Ax2d& theA) noexcept
  {
    const Standard_Boolean isDirect = IsDirect();
    point                           = theA.Location();
    vxdir                           = theA.Direction();
    vydir                           = turned(vxdir, isDirect);
  }
  // Y becomes theA's direction and the location theA's; X follows with the
  // same sense.
  void SetYAxis(const gp_Ax2d& theA) noexcept
  {
    const Standard_Boolean isDirect = IsDirect();
    point                           = theA.Location();
    vydir                           = theA.Direction();
    vxdir                           = turned(vydir, !isDirect);
  }
  void SetLocation(const gp_Pnt2d& theP) noexcept { point = theP; }
  void SetXDirection(const gp_Dir2d& theVx) noexcept
  {
    const Standard_Boolean isDirect = IsDirect();
    vxdir                           = theVx;
    vydir                           = turned(vxdir, isDirect);
  }
  void SetYDirection(const gp_Dir2d& theVy) noexcept
  {
    const Standard_Boolean isDirect = IsDirect();
    vydir                           = theVy;
    vxdir                           = turned(vydir, !isDirect);
  }

  gp_Ax2d XAxis() const noexcept { return gp_Ax2d(point, vxdir); }
  gp_Ax2d YAxis() const noexcept { return gp_Ax2d(point, vydir); }
  const gp_Pnt2d& Location() const noexcept { return point; }
  const gp_Dir2d& XDirection() const noexcept { return vxdir; }
  const gp_Dir2d& YDirection() const noexcept { return vydir; }
  // X ^ Y >= 0.
  Standard_Boolean IsDirect() const noexcept { return vxdir.Crossed(vydir) >= 0.0; }

  Standard_EXPORT void Mirror(const gp_Pnt2d& theP);
  gp_Ax22d Mirrored(const gp_Pnt2d& theP) const
  {
    gp_Ax22d aRes(*this);
    aRes.Mirror(theP);
    return aRes;
  }
  Standard_EXPORT void Mirror(const gp_Ax2d& theA);
  gp_Ax22d Mirrored(const gp_Ax2d& theA) const
  {
    gp_Ax22d aRes(*this);
    aRes.Mirror(theA);
    return aRes;
  }
  void Rotate(const gp_Pnt2d& theP, const Standard_Real theAngle) noexcept
  {
    point.Rotate(theP, theAngle);
    vxdir.Rotate(theAngle);
    vydir.Rotate(theAngle);
  }
  gp_Ax22d Rotated(const gp_Pnt2d& theP, const Standard_Real theAngle) const noexcept
  {
    gp_Ax22d aRes(*this);
    aRes.Rotate(theP, theAngle);
    return aRes;
  }
  // Scaling about theP; a negative factor reverses both directions.
  void Scale(const gp_Pnt2d& theP, const Standard_Real theS) noexcept
  {
    point.Scale(theP, theS);
    if (theS < 0.0)
    {
      vxdir.Reverse();
      vydir.Reverse();
    }
  }
  gp_Ax22d Scaled(const gp_Pnt2d& theP, const Standard_Real theS) const noexcept
  {
    gp_Ax22d aRes(*this);
    aRes.Scale(theP, theS);
    return aRes;
  }
  void Transform(const gp_Trsf2d& theT) noexcept
  {
    point.Transform(theT);
    vxdir.Transform(theT);
    vydir.Transform(theT);
  }
  gp_Ax22d Transformed(const gp_Trsf2d& theT) const noexcept
  {
    gp_Ax22d aRes(*this);
    aRes.Transform(theT);
    return aRes;
  }
  void Translate(const gp_Vec2d& theV) noexcept { point.Translate(theV); }
  gp_Ax22d Translated(const gp_Vec2d& theV) const noexcept
  {
    gp_Ax22d aRes(*this);
    aRes.Translate(theV);
    return aRes;
  }
  void Translate(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) noexcept { point.Translate(theP1, theP2); }
  gp_Ax22d Translated(const gp_Pnt2d& theP1, const gp_Pnt2d& theP2) const noexcept
  {
    gp_Ax22d aRes(*this);
    aRes.Translate(theP1, theP2);
    return aRes;
  }

private:
  // theD turned by +90 degrees when theIsDirect, by -90 degrees otherwise.
  static gp_Dir2d turned(const gp_Dir2d& theD, const Standard_Boolean theIsDirect) noexcept
  {
    return theIsDirect ? gp_Dir2d(gp_XY(-theD.Y(), theD.X())) : gp_Dir2d(gp_XY(theD.Y(), -theD.X()));
  }

  gp_Pnt2d point;
  gp_Dir2d vydir;
  gp_Dir2d vxdir;
};

#endif
