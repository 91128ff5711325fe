/*
 * Carries a frame along a path with as little twist as possible. SetCurve chooses between two
 * ways: lines and conics are handed to an inner Frenet law, and for other curves Init samples the
 * path at knots and stores one frame per knot, each obtained by rotating the one before onto the
 * new tangent. D0 then finds the knot before the parameter and applies the same rotation from its
 * frame. The two sequences must stay equal in length and order, since D0 uses one index for both.
 */
#include <GeomFill_DiscreteTrihedron.hxx>

#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <gp.hxx>
#include <gp_Ax1.hxx>

#include <algorithm>
#include <cmath>

IMPLEMENT_STANDARD_RTTI(GeomFill_DiscreteTrihedron, GeomFill_TrihedronLaw)

namespace
{
// Below this magnitude the first derivative gives no tangent.
constexpr Standard_Real THE_TANGENT_TOL = 1.0e-7;

// The threshold is tiny, so only truly vanishing products count as parallel; any larger one can be
// turned into a gp_Dir for the rotation axis.
inline Standard_Boolean isParallel(const gp_Vec& theCross)
{
  return theCross.Magnitude() <= gp::Resolution();
}
} // namespace

GeomFill_DiscreteTrihedron::GeomFill_DiscreteTrihedron()
    : myTrihedrons(new GeomFill_HSequenceOfAx2()),
      myKnots(new TColStd_HSequenceOfReal()),
      myFrenet(new GeomFill_Frenet()),
      myUseFrenet(Standard_False)
{
}

Handle(GeomFill_TrihedronLaw) GeomFill_DiscreteTrihedron::Copy() const
{
  Handle(GeomFill_DiscreteTrihedron) aCopy = new GeomFill_DiscreteTrihedron();
  if (!myCurve.IsNull())
    aCopy->SetCurve(myCurve);
  return aCopy;
}

void GeomFill_DiscreteTrihedron::SetCurve(const Handle(Adaptor3d_HCurve)& C)
{
  // The base class goes first because Init reads the path through myTrimmed.
  GeomFill_TrihedronLaw::SetCurve(C);
  if (C.IsNull())
    return;
  gp_Dir anAxis;
  myUseFrenet = lineOrConicAxis(*C, anAxis);
  if (myUseFrenet)
    myFrenet->SetCurve(C);
  else
    Init();
}

gp_Dir GeomFill_DiscreteTrihedron::tangentAt(const Standard_Real theU, const Standard_Real theTowards,
                                             gp_Pnt& thePoint) const
{
  gp_Vec aD1;
  myTrimmed->D1(theU, thePoint, aD1);
  if (aD1.Magnitude() < THE_TANGENT_TOL)
  {
    // The chord covers a tenth of the way, or all of it when that tenth is too short to resolve.
    // From 1.0 towards 0.9 the step is -0.01, so the chord runs back to 0.99 and is reversed
    // below.
    Standard_Real aStep = (theTowards - theU) / 10.0;
    if (std::abs(aStep) < Precision::PConfusion())
      aStep = theTowards - theU;
    aD1 = gp_Vec(thePoint, myTrimmed->Value(theU + aStep));
    // A chord taken backwards points against the path.
    if (aStep < 0.0)
      aD1.Reverse();
  }
  return gp_Dir(aD1);
}

void GeomFill_DiscreteTrihedron::Init()
{
  myTrihedrons->Clear();
  myKnots->Clear();
  const Standard_Integer aNb = myTrimmed->NbIntervals(GeomAbs_CN);
  TColStd_Array1OfReal   aK(1, aNb + 1);
  myTrimmed->Intervals(aK, GeomAbs_CN);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Standard_Real aDelta = (aK(i + 1) - aK(i)) / 10.0;
    // j stops at 9 so that a bound shared by two intervals is stored once; the very last bound is
    // appended after the loop. Intervals 0..1 and 1..3 give 21 knots, spaced 0.1 and then 0.2.
    for (Standard_Integer j = 0; j <= 9; ++j)
      myKnots->Append(aK(i) + j * aDelta);
  }
  myKnots->Append(aK(aNb + 1));

  const gp_Pnt anOrigin(0.0, 0.0, 0.0);
  gp_Pnt       aP;
  // There is no increment here: k advances only once a frame is stored, so an inserted knot is
  // handled in the next pass.
  for (Standard_Integer k = 1; k <= myKnots->Length();)
  {
    const Standard_Real aKnot = myKnots->Value(k);
    // At the last knot a vanishing tangent is taken from the chord back to
    // a tenth of the way to the knot before.
    const Standard_Real aTowards = k < myKnots->Length() ? myKnots->Value(k + 1) : myKnots->Value(k - 1);
    const gp_Dir        t        = tangentAt(aKnot, aTowards, aP);
    if (k == 1)
    {
      // Only the tangent is imposed; gp_Ax2 picks the X direction, and that choice is carried
      // through the frames that follow.
      myTrihedrons->Append(gp_Ax2(anOrigin, t));
      ++k;
      continue;
    }
    const gp_Ax2 aLast = myTrihedrons->Value(myTrihedrons->Length());
    const gp_Vec l(aLast.Direction());
    const gp_Vec a = l.Crossed(gp_Vec(t));
    if (isParallel(a))
    {
      if (l * gp_Vec(t) > 0.0)
      {
        myTrihedrons->Append(aLast);
        ++k;
        continue;
      }
      // The tangent turns back between the two knots: walk half-way first.
      const Standard_Real aPrev = myKnots->Value(k - 1);
      const Standard_Real aMid  = 0.5 * (aPrev + aKnot);
      // Halving ends when the middle is no longer strictly between the knots in floating point;
      // without this test a true cusp would loop forever.
      if (aMid <= aPrev || aMid >= aKnot)
        throw Standard_ConstructionError("GeomFill_DiscreteTrihedron : impassable singularities on path curve");
      // The middle takes position k and the old knot moves to k + 1. Between 0.2 and 0.4, the knot
      // 0.3 is tried first, against the frame of 0.2.
      myKnots->InsertBefore(k, aMid);
      continue;
    }
    const gp_Dir        anAxis(a);
    // The axis is perpendicular to both tangents, so this is the shortest turn and adds no spin
    // about the path.
    const Standard_Real anAngle = aLast.Direction().AngleWithRef(t, anAxis);
    gp_Ax2              aNext   = aLast.Rotated(gp_Ax1(anOrigin, anAxis), anAngle);
    // Sets the exact tangent again, removing the rounding left by the rotation.
    aNext.SetDirection(t);
    myTrihedrons->Append(aNext);
    ++k;
  }
}

Standard_Boolean GeomFill_DiscreteTrihedron::D0(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& Normal,
                                                gp_Vec& BiNormal)
{
  if (myUseFrenet)
  {
    myFrenet->D0(Param, Tangent, Normal, BiNormal);
    return Standard_True;
  }
  const Standard_Real aPTol = Precision::PConfusion();
  Standard_Integer    I1 = 1, I2 = myKnots->Length();
  // Bisection leaves two neighbouring knots. With knots 0, 0.1 up to 1 and Param 0.25, the pair
  // (1, 11) becomes (1, 6), (3, 6), then (3, 4), that is 0.2 and 0.3.
  do
  {
    const Standard_Integer i = (I1 + I2) / 2;
    if (Param <= myKnots->Value(i))
      I2 = i;
    else
      I1 = i;
  } while (I2 - I1 > 1);
  // A parameter equal to a knot ends up at I2, so that one is tested first; its stored frame is
  // then returned without a rotation.
  const Standard_Integer anIndex = std::abs(Param - myKnots->Value(I2)) < aPTol ? I2 : I1;

  gp_Ax2 aFrame = myTrihedrons->Value(anIndex);
  if (std::abs(Param - myKnots->Value(anIndex)) >= aPTol)
  {
    const Standard_Real aTowards = anIndex < myKnots->Length() ? myKnots->Value(anIndex + 1) : Param;
    const gp_Dir        t        = tangentAt(Param, aTowards, myPoint);
    const gp_Vec        a        = gp_Vec(aFrame.Direction()).Crossed(gp_Vec(t));
    if (!isParallel(a))
    {
      const gp_Dir anAxis(a);
      aFrame = aFrame.Rotated(gp_Ax1(gp_Pnt(0.0, 0.0, 0.0), anAxis), aFrame.Direction().AngleWithRef(t, anAxis));
    }
    aFrame.SetDirection(t);
  }
  Tangent  = gp_Vec(aFrame.Direction());
  Normal   = gp_Vec(aFrame.XDirection());
  BiNormal = gp_Vec(aFrame.YDirection());
  return Standard_True;
}

Standard_Boolean GeomFill_DiscreteTrihedron::D1(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                                gp_Vec& Normal, gp_Vec& DNormal, gp_Vec& BiNormal,
                                                gp_Vec& DBiNormal)
{
  if (myUseFrenet)
  {
    myFrenet->D1(Param, Tangent, DTangent, Normal, DNormal, BiNormal, DBiNormal);
    return Standard_True;
  }
  D0(Param, Tangent, Normal, BiNormal);
  // Outside the Frenet case the derivatives are returned as null vectors; no estimate is made from
  // the knots.
  DTangent = DNormal = DBiNormal = gp_Vec(0.0, 0.0, 0.0);
  return Standard_True;
}

Standard_Boolean GeomFill_DiscreteTrihedron::D2(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                                gp_Vec& D2Tangent, gp_Vec& Normal, gp_Vec& DNormal,
                                                gp_Vec& D2Normal, gp_Vec& BiNormal, gp_Vec& DBiNormal,
                                                gp_Vec& D2BiNormal)
{
  if (myUseFrenet)
  {
    myFrenet->D2(Param, Tangent, DTangent, D2Tangent, Normal, DNormal, D2Normal, BiNormal, DBiNormal, D2BiNormal);
    return Standard_True;
  }
  D0(Param, Tangent, Normal, BiNormal);
  DTangent = DNormal = DBiNormal = D2Tangent = D2Normal = D2BiNormal = gp_Vec(0.0, 0.0, 0.0);
  return Standard_True;
}

Standard_Integer GeomFill_DiscreteTrihedron::NbIntervals(const GeomAbs_Shape) const
{
  // The requested continuity is ignored, since Init samples the path by its CN intervals.
  return myTrimmed->NbIntervals(GeomAbs_CN);
}

void GeomFill_DiscreteTrihedron::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape) const
{
  myTrimmed->Intervals(T, GeomAbs_CN);
}

void GeomFill_DiscreteTrihedron::GetAverageLaw(gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal)
{
  meanFrame(ATangent, ANormal, ABiNormal);
}

Standard_Boolean GeomFill_DiscreteTrihedron::IsConstant() const
{
  return myCurve->GetType() == GeomAbs_Line;
}
