/*
 * Answers geometric questions about one elementary surface from a frame and up to four
 * coefficients. Every SetValue goes first through setFrame, which stores the type, the frame and
 * its handedness and clears the coefficients, and then writes the coefficients of its own type.
 * The queries switch on that type to know what the coefficients mean: prm1 is a radius for a
 * cylinder but the first plane coefficient for a plane. Distances and gradients are worked out
 * here, while points, derivatives and parameters are handed to ElSLib. Gradient points away from
 * the axis or centre, whereas Normale follows D1U x D1V and so turns with the handedness of the
 * frame.
 */
#include <IntSurf_Quadric.hxx>

#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <Standard_ConstructionError.hxx>

#include <cfloat>
#include <cmath>

namespace
{
// The vector made unit, or the null vector when it is nearly null.
gp_Vec normalisedOrNull(const gp_Vec& theV)
{
  const Standard_Real aN = theV.Magnitude();
  // The threshold keeps the division away from a zero length; callers must accept a null vector
  // for a point on the axis or at the centre.
  return aN > 1e-14 ? theV / aN : gp_Vec(0.0, 0.0, 0.0);
}
} // namespace

IntSurf_Quadric::IntSurf_Quadric() noexcept
    : typ(GeomAbs_OtherSurface), prm1(0.0), prm2(0.0), prm3(0.0), prm4(0.0), ax3direc(Standard_False)
{
}

// The delegated default constructor gives every field a value before SetValue runs, here and in
// the four constructors below.
IntSurf_Quadric::IntSurf_Quadric(const gp_Pln& P) : IntSurf_Quadric() { SetValue(P); }
IntSurf_Quadric::IntSurf_Quadric(const gp_Cylinder& C) : IntSurf_Quadric() { SetValue(C); }
IntSurf_Quadric::IntSurf_Quadric(const gp_Sphere& S) : IntSurf_Quadric() { SetValue(S); }
IntSurf_Quadric::IntSurf_Quadric(const gp_Cone& C) : IntSurf_Quadric() { SetValue(C); }
IntSurf_Quadric::IntSurf_Quadric(const gp_Torus& T) : IntSurf_Quadric() { SetValue(T); }

// Must run before the coefficients are written, because it ends by clearing all four; a quadric
// reused for another type thus keeps nothing of the old one.
void IntSurf_Quadric::setFrame(const gp_Ax3& thePos, const GeomAbs_SurfaceType theType)
{
  typ      = theType;
  ax3      = thePos;
  // Kept because the cross product of the ElSLib derivatives changes side in a left-handed frame;
  // Gradient and Normale both depend on this flag.
  ax3direc = ax3.Direct();
  if (theType != GeomAbs_Plane)
    lin = gp_Lin(ax3.Axis());
  prm1 = prm2 = prm3 = prm4 = 0.0;
}

void IntSurf_Quadric::SetValue(const gp_Pln& P)
{
  setFrame(P.Position(), GeomAbs_Plane);
  // The coefficients form a unit normal and an offset, so the plane equation is itself a distance:
  // the plane z = 3 gives (0, 0, 1, -3), and a point at z = 5 is at 2.
  P.Coefficients(prm1, prm2, prm3, prm4);
}

void IntSurf_Quadric::SetValue(const gp_Cylinder& C)
{
  setFrame(C.Position(), GeomAbs_Cylinder);
  prm1 = C.Radius();
}

void IntSurf_Quadric::SetValue(const gp_Sphere& S)
{
  setFrame(S.Position(), GeomAbs_Sphere);
  prm1 = S.Radius();
}

void IntSurf_Quadric::SetValue(const gp_Cone& C)
{
  setFrame(C.Position(), GeomAbs_Cone);
  prm1 = C.RefRadius();
  prm2 = C.SemiAngle();
  // The cosine is stored because the cone distance divides by it.
  prm3 = std::cos(prm2);
}

void IntSurf_Quadric::SetValue(const gp_Torus& T)
{
  setFrame(T.Position(), GeomAbs_Torus);
  prm1 = T.MajorRadius();
  prm2 = T.MinorRadius();
}

// Projects P on the plane of the centre circle and moves out from the centre by the major radius.
// With radius 10, centre at the origin and axis Z, P = (3, 4, 7) projects to (3, 4, 0) and gives
// (6, 8, 0).
gp_Pnt IntSurf_Quadric::torusCentre(const gp_Pnt& P) const
{
  const gp_XYZ& aO = ax3.Location().XYZ();
  const gp_XYZ& aZ = ax3.Direction().XYZ();
  const gp_XYZ  aProj = P.XYZ() - aZ * (P.XYZ() - aO).Dot(aZ);
  const gp_XYZ  aRad  = aProj - aO;
  const Standard_Real aSq = aRad.SquareModulus();
  // On the axis all points of the circle are equally near, so the X direction picks one. The test
  // is on a square: it means closer than 1e-7.
  const gp_XYZ  aDir = aSq < 1e-14 ? ax3.XDirection().XYZ() : aRad / std::sqrt(aSq);
  return gp_Pnt(aO + aDir * prm1);
}

Standard_Real IntSurf_Quadric::Distance(const gp_Pnt& P) const
{
  switch (typ)
  {
    case GeomAbs_Plane:
      return prm1 * P.X() + prm2 * P.Y() + prm3 * P.Z() + prm4;
    case GeomAbs_Cylinder:
      return lin.Distance(P) - prm1;
    case GeomAbs_Cone: {
      Standard_Real aU, aV;
      ElSLib::ConeParameters(ax3, prm1, prm2, P, aU, aV);
      const gp_Pnt aQ = ElSLib::ConeValue(aU, aV, ax3, prm1, prm2);
      // aQ is the foot of P on its generating line, so P - aQ is perpendicular to the cone and its
      // radial part is the distance times the cosine. With a semi-angle of 60 degrees a radial gap
      // of 1 is a distance of 2.
      return (lin.Distance(P) - lin.Distance(aQ)) / prm3;
    }
    case GeomAbs_Sphere:
      return lin.Location().Distance(P) - prm1;
    case GeomAbs_Torus:
      return torusCentre(P).Distance(P) - prm2;
    default:
      return 0.0;
  }
}

gp_Vec IntSurf_Quadric::Gradient(const gp_Pnt& P) const
{
  switch (typ)
  {
    case GeomAbs_Plane:
      return gp_Vec(prm1, prm2, prm3);
    case GeomAbs_Cylinder: {
      // The foot of the perpendicular from P to the axis; the vector from it to P is radial.
      const gp_XYZ aFoot =
          lin.Location().XYZ() + lin.Direction().XYZ() * ElCLib::Parameter(lin, P);
      return normalisedOrNull(gp_Vec(P.XYZ() - aFoot));
    }
    case GeomAbs_Cone: {
      Standard_Real aU, aV;
      ElSLib::ConeParameters(ax3, prm1, prm2, P, aU, aV);
      gp_Pnt aPt;
      gp_Vec aD1u, aD1v;
      ElSLib::ConeD1(aU, aV, ax3, prm1, prm2, aPt, aD1u, aD1v);
      gp_Vec aG = aD1u.Crossed(aD1v);
      // In a left-handed frame the cross product points towards the axis; reversing it keeps the
      // gradient in the direction of growing distance.
      if (!ax3direc)
        aG.Reverse();
      const Standard_Real aN = aG.Magnitude();
      if (aN <= DBL_MIN)
        Standard_ConstructionError::Raise("IntSurf_Quadric::Gradient: apex of the cone");
      return aG / aN;
    }
    case GeomAbs_Sphere:
      return normalisedOrNull(gp_Vec(lin.Location(), P));
    case GeomAbs_Torus:
      return normalisedOrNull(gp_Vec(torusCentre(P), P));
    default:
      return gp_Vec(0.0, 0.0, 0.0);
  }
}

// The cone is handled here in one pass, so that distance and gradient share one projection of P;
// the other types simply combine the two methods.
void IntSurf_Quadric::ValAndGrad(const gp_Pnt& P, Standard_Real& Dist, gp_Vec& Grad) const
{
  switch (typ)
  {
    case GeomAbs_Plane:
    case GeomAbs_Cylinder:
    case GeomAbs_Sphere:
    case GeomAbs_Torus:
      Dist = Distance(P);
      Grad = Gradient(P);
      return;
    case GeomAbs_Cone: {
      Standard_Real aU, aV;
      ElSLib::ConeParameters(ax3, prm1, prm2, P, aU, aV);
      gp_Pnt aQ;
      gp_Vec aD1u, aD1v;
      ElSLib::ConeD1(aU, aV, ax3, prm1, prm2, aQ, aD1u, aD1v);
      Dist = (lin.Distance(P) - lin.Distance(aQ)) / prm3;
      gp_Vec aG = aD1u.Crossed(aD1v);
      if (!ax3direc)
        aG.Reverse();
      // Near the apex the cross product is left as it is, close to null, instead of being divided
      // by its length.
      if (std::abs(aG.X()) > 1e-13 || std::abs(aG.Y()) > 1e-13 || std::abs(aG.Z()) > 1e-13)
        aG.Normalize();
      Grad = aG;
      return;
    }
    default:
      return;
  }
}

gp_Pnt IntSurf_Quadric::Value(const Standard_Real U, const Standard_Real V) const
{
  switch (typ)
  {
    case GeomAbs_Plane:
      return ElSLib::PlaneValue(U, V, ax3);
    case GeomAbs_Cylinder:
      return ElSLib::CylinderValue(U, V, ax3, prm1);
    case GeomAbs_Cone:
      return ElSLib::ConeValue(U, V, ax3, prm1, prm2);
    case GeomAbs_Sphere:
      return ElSLib::SphereValue(U, V, ax3, prm1);
    case GeomAbs_Torus:
      return ElSLib::TorusValue(U, V, ax3, prm1, prm2);
    default:
      return gp_Pnt(0.0, 0.0, 0.0);
  }
}

void IntSurf_Quadric::D1(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U, gp_Vec& D1V) const
{
  switch (typ)
  {
    case GeomAbs_Plane:
      ElSLib::PlaneD1(U, V, ax3, P, D1U, D1V);
      break;
    case GeomAbs_Cylinder:
      ElSLib::CylinderD1(U, V, ax3, prm1, P, D1U, D1V);
      break;
    case GeomAbs_Cone:
      ElSLib::ConeD1(U, V, ax3, prm1, prm2, P, D1U, D1V);
      break;
    case GeomAbs_Sphere:
      ElSLib::SphereD1(U, V, ax3, prm1, P, D1U, D1V);
      break;
    case GeomAbs_Torus:
      ElSLib::TorusD1(U, V, ax3, prm1, prm2, P, D1U, D1V);
      break;
    default:
      break;
  }
}

gp_Vec IntSurf_Quadric::DN(const Standard_Real U, const Standard_Real V, const Standard_Integer Nu,
                           const Standard_Integer Nv) const
{
  switch (typ)
  {
    case GeomAbs_Plane:
      return ElSLib::PlaneDN(U, V, ax3, Nu, Nv);
    case GeomAbs_Cylinder:
      return ElSLib::CylinderDN(U, V, ax3, prm1, Nu, Nv);
    case GeomAbs_Cone:
      return ElSLib::ConeDN(U, V, ax3, prm1, prm2, Nu, Nv);
    case GeomAbs_Sphere:
      return ElSLib::SphereDN(U, V, ax3, prm1, Nu, Nv);
    case GeomAbs_Torus:
      return ElSLib::TorusDN(U, V, ax3, prm1, prm2, Nu, Nv);
    default:
      return gp_Vec(0.0, 0.0, 0.0);
  }
}

gp_Vec IntSurf_Quadric::Normale(const Standard_Real U, const Standard_Real V) const
{
  switch (typ)
  {
    case GeomAbs_Plane:
      return ax3direc ? gp_Vec(ax3.Direction()) : gp_Vec(ax3.Direction().Reversed());
    case GeomAbs_Cylinder:
    case GeomAbs_Sphere:
    case GeomAbs_Torus:
      // Going through the point keeps a normal at the poles of a sphere, where D1U vanishes and a
      // cross product would be null.
      return Normale(Value(U, V));
    case GeomAbs_Cone: {
      gp_Pnt aP;
      gp_Vec aD1u, aD1v;
      ElSLib::ConeD1(U, V, ax3, prm1, prm2, aP, aD1u, aD1v);
      // D1U shrinks to nothing at the apex, where no normal exists.
      if (aD1u.Magnitude() < 1e-7)
        return gp_Vec(0.0, 0.0, 0.0);
      // Unlike the unit normals of the other types, this vector keeps the length of the cross
      // product.
      return aD1u.Crossed(aD1v);
    }
    default:
      return gp_Vec(0.0, 0.0, 0.0);
  }
}

gp_Vec IntSurf_Quadric::Normale(const gp_Pnt& P) const
{
  switch (typ)
  {
    case GeomAbs_Plane:
      // The normal of a plane is the same everywhere, so any parameters serve.
      return Normale(0.0, 0.0);
    case GeomAbs_Cylinder: {
      const gp_XYZ& aD   = lin.Direction().XYZ();
      const gp_XYZ  aRel = P.XYZ() - lin.Location().XYZ();
      // Only the radial part of aRel is left; gp_Dir makes it unit.
      const gp_Dir  aN(aRel - aD * aRel.Dot(aD));
      return ax3direc ? gp_Vec(aN) : gp_Vec(aN.Reversed());
    }
    case GeomAbs_Cone: {
      Standard_Real aU, aV;
      ElSLib::ConeParameters(ax3, prm1, prm2, P, aU, aV);
      return Normale(aU, aV);
    }
    case GeomAbs_Sphere: {
      const gp_Dir aN(P.XYZ() - lin.Location().XYZ());
      return ax3direc ? gp_Vec(aN) : gp_Vec(aN.Reversed());
    }
    case GeomAbs_Torus: {
      const gp_Pnt aC = torusCentre(P);
      // On the centre circle there is no radial direction; the axis direction is returned so that
      // gp_Dir is not built from a null vector.
      if (aC.SquareDistance(P) < 1e-14)
        return gp_Vec(ax3.Direction());
      const gp_Dir aN(P.XYZ() - aC.XYZ());
      return ax3direc ? gp_Vec(aN) : gp_Vec(aN.Reversed());
    }
    default:
      return gp_Vec(0.0, 0.0, 0.0);
  }
}

// The inverse of Value for a point on the surface, with the same frame and coefficients, so both
// must change together.
void IntSurf_Quadric::Parameters(const gp_Pnt& P, Standard_Real& U, Standard_Real& V) const
{
  switch (typ)
  {
    case GeomAbs_Plane:
      ElSLib::PlaneParameters(ax3, P, U, V);
      break;
    case GeomAbs_Cylinder:
      ElSLib::CylinderParameters(ax3, prm1, P, U, V);
      break;
    case GeomAbs_Cone:
      ElSLib::ConeParameters(ax3, prm1, prm2, P, U, V);
      break;
    case GeomAbs_Sphere:
      ElSLib::SphereParameters(ax3, prm1, P, U, V);
      break;
    case GeomAbs_Torus:
      ElSLib::TorusParameters(ax3, prm1, prm2, P, U, V);
      break;
    default:
      break;
  }
}
