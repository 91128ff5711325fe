/*
 * Builds a moving frame along a path from a fixed unit direction and a draft angle, together with
 * its first and second derivatives. Each evaluation reads the trimmed path, forms the unit path
 * tangent t, crosses it with B to get b, completes v = b x t and mixes b and v into the normal;
 * the output tangent and binormal then follow from that normal by cross products. The three
 * evaluators repeat this chain, differentiated term by term, so a change to one formula must be
 * carried to the others. Interval queries and curve type tests read myCurve instead.
 */
#include <GeomFill_DraftTrihedron.hxx>

#include <Precision.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cmath>

IMPLEMENT_STANDARD_RTTI(GeomFill_DraftTrihedron, GeomFill_TrihedronLaw)

namespace
{
// Compared with |t x B|, the sine of the angle between two unit vectors, so it catches paths
// running along B in either sense.
constexpr Standard_Real THE_PARALLEL_TOL = 1.0e-12;

// The derivative of F / |F| from u = F / |F|, F' and |F|.
inline gp_Vec dUnit(const gp_Vec& u, const gp_Vec& DF, const Standard_Real theNorm)
{
  // Removing the part of F' along u leaves only the turning: F = (2, 0, 0) with F' = (1, 4, 0)
  // gives (0, 2, 0).
  return (DF - (u * DF) * u) / theNorm;
}
} // namespace

GeomFill_DraftTrihedron::GeomFill_DraftTrihedron(const gp_Vec& BiNormal, const Standard_Real Angle)
    : B(BiNormal.Normalized()), myAngle(0.0), myCos(0.0)
{
  SetAngle(Angle);
}

void GeomFill_DraftTrihedron::SetAngle(const Standard_Real Angle)
{
  // A draft of pi/6 is stored as 2 pi/3, with a cosine of -0.5.
  myAngle = M_PI / 2.0 + Angle;
  myCos   = std::cos(myAngle);
}

Handle(GeomFill_TrihedronLaw) GeomFill_DraftTrihedron::Copy() const
{
  // The constructor adds pi/2 again through SetAngle, so it is taken off here first.
  Handle(GeomFill_DraftTrihedron) aCopy = new GeomFill_DraftTrihedron(B, myAngle - M_PI / 2.0);
  aCopy->SetCurve(myCurve);
  return aCopy;
}

Standard_Boolean GeomFill_DraftTrihedron::D0(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& Normal,
                                             gp_Vec& BiNormal)
{
  gp_Pnt aP;
  gp_Vec aD1;
  myTrimmed->D1(Param, aP, aD1);
  const gp_Vec t = aD1.Normalized();
  const gp_Vec w = t.Crossed(B);
  if (w.Magnitude() < THE_PARALLEL_TOL)
    return Standard_False;
  // The sine that goes with myCos, never negative; b and v are perpendicular unit vectors, so the
  // mix below has unit length.
  const Standard_Real nu = std::sqrt(1.0 - myCos * myCos);
  const gp_Vec        b  = w / w.Magnitude();
  // This is the unit part of B perpendicular to t, which makes the cosine between the normal and B
  // equal to myCos * |w|.
  const gp_Vec        v  = b.Crossed(t);
  Normal                 = nu * b + myCos * v;
  // With t = (1, 0, 0), B = (0, 0, 1) and a draft of pi/6, the normal is (0, -0.866, -0.5), the
  // tangent (-1, 0, 0) and the binormal (0, -0.5, 0.866).
  Tangent                = Normal.Crossed(B).Normalized();
  BiNormal               = Tangent.Crossed(Normal);
  return Standard_True;
}

Standard_Boolean GeomFill_DraftTrihedron::D1(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                             gp_Vec& Normal, gp_Vec& DNormal, gp_Vec& BiNormal, gp_Vec& DBiNormal)
{
  gp_Pnt aP;
  gp_Vec aD1, aD2;
  myTrimmed->D2(Param, aP, aD1, aD2);
  const Standard_Real s  = aD1.Magnitude();
  const gp_Vec        t  = aD1 / s;
  const gp_Vec        dt = dUnit(t, aD2, s);
  const gp_Vec        w  = t.Crossed(B);
  if (w.Magnitude() < THE_PARALLEL_TOL)
    return Standard_False;
  const Standard_Real nu = std::sqrt(1.0 - myCos * myCos);
  const Standard_Real n  = w.Magnitude();
  const gp_Vec        b  = w / n;
  // B is constant, so the derivative of t x B is simply dt x B.
  const gp_Vec        db = dUnit(b, dt.Crossed(B), n);
  const gp_Vec        v  = b.Crossed(t);
  const gp_Vec        dv = db.Crossed(t) + b.Crossed(dt);
  Normal                 = nu * b + myCos * v;
  // The weights nu and myCos do not vary along the path, so they carry over unchanged to the
  // derivatives.
  DNormal                = nu * db + myCos * dv;
  const gp_Vec        T0 = Normal.Crossed(B);
  const Standard_Real m  = T0.Magnitude();
  Tangent                = T0 / m;
  DTangent               = dUnit(Tangent, DNormal.Crossed(B), m);
  BiNormal               = Tangent.Crossed(Normal);
  DBiNormal              = DTangent.Crossed(Normal) + Tangent.Crossed(DNormal);
  return Standard_True;
}

Standard_Boolean GeomFill_DraftTrihedron::D2(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                             gp_Vec& D2Tangent, gp_Vec& Normal, gp_Vec& DNormal, gp_Vec& D2Normal,
                                             gp_Vec& BiNormal, gp_Vec& DBiNormal, gp_Vec& D2BiNormal)
{
  gp_Pnt aP;
  gp_Vec aD1, aD2, aD3;
  myTrimmed->D3(Param, aP, aD1, aD2, aD3);
  const gp_Vec        d2t = D2Normalized(aD1, aD2, aD3);
  const Standard_Real s   = aD1.Magnitude();
  const gp_Vec        t   = aD1 / s;
  const gp_Vec        dt  = dUnit(t, aD2, s);
  const gp_Vec        w   = t.Crossed(B);
  if (w.Magnitude() < THE_PARALLEL_TOL)
    return Standard_False;
  const Standard_Real nu  = std::sqrt(1.0 - myCos * myCos);
  const gp_Vec        dw  = dt.Crossed(B);
  const gp_Vec        d2b = D2Normalized(w, dw, d2t.Crossed(B));
  const Standard_Real n   = w.Magnitude();
  const gp_Vec        b   = w / n;
  const gp_Vec        db  = dUnit(b, dw, n);
  const gp_Vec        v   = b.Crossed(t);
  const gp_Vec        dv  = db.Crossed(t) + b.Crossed(dt);
  // Second derivative of the product b x t; the factor 2 comes from the two equal mixed terms.
  const gp_Vec        d2v = d2b.Crossed(t) + 2.0 * db.Crossed(dt) + b.Crossed(d2t);
  Normal                  = nu * b + myCos * v;
  DNormal                 = nu * db + myCos * dv;
  D2Normal                = nu * d2b + myCos * d2v;
  const gp_Vec T0         = Normal.Crossed(B);
  const gp_Vec r          = DNormal.Crossed(B);
  // Works on the unnormalised T0 and its two derivatives, so DNormal and D2Normal must be complete
  // by now.
  D2Tangent               = D2Normalized(T0, r, D2Normal.Crossed(B));
  const Standard_Real m   = T0.Magnitude();
  Tangent                 = T0 / m;
  DTangent                = dUnit(Tangent, r, m);
  BiNormal                = Tangent.Crossed(Normal);
  DBiNormal               = DTangent.Crossed(Normal) + Tangent.Crossed(DNormal);
  D2BiNormal = D2Tangent.Crossed(Normal) + 2.0 * DTangent.Crossed(DNormal) + Tangent.Crossed(D2Normal);
  return Standard_True;
}

Standard_Integer GeomFill_DraftTrihedron::NbIntervals(const GeomAbs_Shape S) const
{
  return myCurve->NbIntervals(raisedContinuity(S));
}

void GeomFill_DraftTrihedron::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  myCurve->Intervals(T, raisedContinuity(S));
}

void GeomFill_DraftTrihedron::GetAverageLaw(gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal)
{
  Standard_Real aFirst, aLast;
  GetInterval(aFirst, aLast);
  const Standard_Real aStep = (aLast - aFirst) / 20.0;
  ATangent = ANormal = ABiNormal = gp_Vec(0.0, 0.0, 0.0);
  // A sample where no frame exists repeats the previous one.
  gp_Vec aT(0.0, 0.0, 0.0), aN(0.0, 0.0, 0.0), aB(0.0, 0.0, 0.0);
  for (Standard_Integer i = 0; i <= 20; ++i)
  {
    // The result is ignored: on failure aT, aN and aB keep their last values, or zero if no sample
    // has succeeded yet, and the divisor stays 21. The min stops rounding from carrying the last
    // sample past aLast.
    D0(std::min(aFirst + i * aStep, aLast), aT, aN, aB);
    ATangent += aT;
    ANormal += aN;
    ABiNormal += aB;
  }
  ATangent /= 21.0;
  ANormal /= 21.0;
  ABiNormal /= 21.0;
}

Standard_Boolean GeomFill_DraftTrihedron::IsConstant() const
{
  return myCurve->GetType() == GeomAbs_Line;
}

Standard_Boolean GeomFill_DraftTrihedron::IsOnlyBy3dCurve() const
{
  gp_Dir anAxis;
  if (!lineOrConicAxis(*myCurve, anAxis))
    return Standard_False;
  // The angle lies between 0 and pi, so both ends are tested to accept an axis pointing along B or
  // against it.
  const Standard_Real anAngle = anAxis.Angle(gp_Dir(B));
  return anAngle <= Precision::Angular() || M_PI - anAngle <= Precision::Angular();
}
