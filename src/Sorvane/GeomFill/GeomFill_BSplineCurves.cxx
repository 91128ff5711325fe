/*
 * Builds a B-spline surface from two, three or four boundary curves. With four, clamped copies are
 * chained end to end, opposite sides are brought to one degree and one knot vector, and a filling
 * computes the net of poles. Three curves get a straight fourth side and take the same path. Two
 * curves give either a curved filling from a shared corner or a ruled surface. The result is
 * stored as the last step, so an exception on the way leaves the earlier surface in place.
 */
#include <GeomFill_BSplineCurves.hxx>

#include <BSplCLib.hxx>
#include <GeomFill_BoundaryChain.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <cmath>

namespace
{
using Chain = GeomFill_BoundaryChain<Geom_BSplineCurve>;

// A non-periodic copy (a periodic curve becomes its clamped form).
Handle(Geom_BSplineCurve) clampedCopy(const Handle(Geom_BSplineCurve)& C)
{
  Handle(Geom_BSplineCurve) aC = Chain::copy(C);
  // SetNotPeriodic changes the curve in place, hence the copy first.
  if (aC->IsPeriodic())
    aC->SetNotPeriodic();
  return aC;
}

// C with the knots K and multiplicities M of another curve inserted.
Handle(Geom_BSplineCurve) withKnots(const Handle(Geom_BSplineCurve)& C, const TColStd_Array1OfReal& K,
                                    const TColStd_Array1OfInteger& M)
{
  const Standard_Real PTol = Precision::PConfusion();
  Standard_Integer    NP = 0, NK = 0;
  // With the last argument false, a knot already present gets the larger of the two
  // multiplicities, not their sum, so curves that exchange knots end with the same vector. This
  // pass gives the array sizes NP and NK, and fails if the knots cannot be inserted.
  if (!BSplCLib::PrepareInsertKnots(C->Degree(), Standard_False, C->Knots(), C->Multiplicities(), K, &M, NP, NK,
                                    PTol, Standard_False))
    throw Standard_ConstructionError(" ");
  TColgp_Array1OfPnt      aP(1, NP);
  TColStd_Array1OfReal    aW(1, NP), aK(1, NK);
  TColStd_Array1OfInteger aM(1, NK);
  TColStd_Array1OfReal    aW0(1, C->NbPoles());
  Chain::WeightsOf(C, aW0);
  BSplCLib::InsertKnots(C->Degree(), Standard_False, C->Poles(), &aW0, C->Knots(), C->Multiplicities(), K, &M,
                        aP, &aW, aK, aM, PTol, Standard_False);
  if (C->IsRational())
    return new Geom_BSplineCurve(aP, aW, aK, aM, C->Degree());
  return new Geom_BSplineCurve(aP, aK, aM, C->Degree());
}

// Gives C1 and C2 (same degree) one knot vector on the longer of their
// ranges (the first one's on a tie); the common number of poles.
Standard_Integer unifyKnots(Handle(Geom_BSplineCurve)& C1, Handle(Geom_BSplineCurve)& C2)
{
  TColStd_Array1OfReal    K1(C1->Knots()), K2(C2->Knots());
  TColStd_Array1OfInteger M1(C1->Multiplicities()), M2(C2->Multiplicities());
  const Standard_Real     a1 = K1(K1.Lower()), b1 = K1(K1.Upper());
  const Standard_Real     a2 = K2(K2.Lower()), b2 = K2(K2.Upper());
  if (b1 - a1 > b2 - a2 || (b1 - a1 == b2 - a2 && std::fabs(b1 - a1) > Precision::PConfusion()))
  {
    BSplCLib::Reparametrize(a1, b1, K2);
    C2->SetKnots(K2);
  }
  else if (b2 - a2 > b1 - a1)
  {
    BSplCLib::Reparametrize(a2, b2, K1);
    C1->SetKnots(K1);
  }
  // K1 and K2 are already on the common range here. For clamped cubics with knots {0, 1} and {0,
  // 1, 2}, K1 has become {0, 2}; inserting the simple knot 1 takes the first curve from 4 poles to
  // 5, as many as the second.
  Handle(Geom_BSplineCurve) aN1 = withKnots(C1, K2, M2);
  Handle(Geom_BSplineCurve) aN2 = withKnots(C2, K1, M1);
  C1                            = aN1;
  C2                            = aN2;
  return C1->NbPoles();
}

// Works in place and keeps the curve's shape; a curve already of degree theDeg or more is left as
// it is.
void raise(const Handle(Geom_BSplineCurve)& C, const Standard_Integer theDeg)
{
  if (C->Degree() < theDeg)
    C->IncreaseDegree(theDeg);
}

// CU and CV supply only knots, multiplicities and degrees; their pole counts must match the
// filling's, or the surface constructor throws.
Handle(Geom_BSplineSurface) surfaceOf(const GeomFill_Filling& F, const Handle(Geom_BSplineCurve)& CU,
                                      const Handle(Geom_BSplineCurve)& CV)
{
  TColgp_Array2OfPnt aPoles(1, F.NbUPoles(), 1, F.NbVPoles());
  F.Poles(aPoles);
  if (!F.isRational())
    return new Geom_BSplineSurface(aPoles, CU->Knots(), CV->Knots(), CU->Multiplicities(), CV->Multiplicities(),
                                   CU->Degree(), CV->Degree());
  TColStd_Array2OfReal aW(1, F.NbUPoles(), 1, F.NbVPoles());
  F.Weights(aW);
  return new Geom_BSplineSurface(aPoles, aW, CU->Knots(), CV->Knots(), CU->Multiplicities(),
                                 CV->Multiplicities(), CU->Degree(), CV->Degree());
}
} // namespace

void GeomFill_BSplineCurves::Init(const Handle(Geom_BSplineCurve)& C1, const Handle(Geom_BSplineCurve)& C2,
                                  const Handle(Geom_BSplineCurve)& C3, const Handle(Geom_BSplineCurve)& C4,
                                  const GeomFill_FillingStyle Type)
{
  if (!Chain::IsStyle(Type))
    throw Standard_ConstructionError(" GeomFill_BSplineCurves: invalid filling style");
  Handle(Geom_BSplineCurve) CC[4];
  if (!Chain::Chain(clampedCopy(C1), clampedCopy(C2), clampedCopy(C3), clampedCopy(C4), CC,
                    Precision::Confusion()))
    throw Standard_ConstructionError(" GeomFill_BSplineCurves: Courbes non jointives");
  // Sides 0 and 2 run along U, sides 1 and 3 along V. Degrees 2, 3, 1, 2 give DegU = 2 and DegV =
  // 3. Degrees are matched before knots because the multiplicities that unifyKnots exchanges
  // depend on the degree.
  const Standard_Integer DegU = std::max(CC[0]->Degree(), CC[2]->Degree());
  const Standard_Integer DegV = std::max(CC[1]->Degree(), CC[3]->Degree());
  for (int k = 0; k < 4; ++k)
    raise(CC[k], k % 2 == 0 ? DegU : DegV);
  const Standard_Integer NU = unifyKnots(CC[0], CC[2]);
  const Standard_Integer NV = unifyKnots(CC[1], CC[3]);
  // The pole counts are final only after knot insertion, so the Coons minimum is tested here:
  // cubics without interior knots have 4 poles and pass, quadratics have 3 and are refused.
  if (Type == GeomFill_StyleCoons && (NU < 4 || NV < 4))
    throw Standard_ConstructionError(" GeomFill_BSplineCurves: invalid filling style");
  TColgp_Array1OfPnt    P1(1, NU), P2(1, NV), P3(1, NU), P4(1, NV);
  TColStd_Array1OfReal  W1(1, NU), W2(1, NV), W3(1, NU), W4(1, NV);
  TColgp_Array1OfPnt*   aP[4] = {&P1, &P2, &P3, &P4};
  TColStd_Array1OfReal* aW[4] = {&W1, &W2, &W3, &W4};
  Standard_Boolean      isRat = Standard_False;
  for (int k = 0; k < 4; ++k)
  {
    CC[k]->Poles(*aP[k]);
    Chain::WeightsOf(CC[k], *aW[k]);
    isRat = isRat || CC[k]->IsRational();
  }
  // The net takes its corner weights from W1 and W3: a side whose end
  // weights differ from them is kept by a constant scale of its weights.
  if (isRat)
    Chain::ScaleCornerWeights(W1, W2, W3, W4);
  // Opposite sides now share degree and knots, so CC[0] can stand for U and CC[1] for V.
  mySurface = surfaceOf(Chain::Fill(Type, isRat, P1, P2, P3, P4, W1, W2, W3, W4), CC[0], CC[1]);
}

void GeomFill_BSplineCurves::Init(const Handle(Geom_BSplineCurve)& C1, const Handle(Geom_BSplineCurve)& C2,
                                  const Handle(Geom_BSplineCurve)& C3, const GeomFill_FillingStyle Type)
{
  gp_Pnt Q1, Q2;
  Chain::FourthSide(C1, C2, C3, Precision::Confusion(), Q1, Q2);
  TColgp_Array1OfPnt      aP(1, 2);
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aM(1, 2);
  aP(1) = Q1;
  aP(2) = Q2;
  // The segment takes C2's parameter range: for C2 on [2, 5] the knots are 2 and 5, each of
  // multiplicity 2, which fits 4 - 1 - 1 = 2 poles.
  aK(1) = C2->Knot(C2->FirstUKnotIndex());
  aK(2) = C2->Knot(C2->LastUKnotIndex());
  aM.Init(2);
  Init(C1, C2, C3, new Geom_BSplineCurve(aP, aK, aM, 1), Type);
}

void GeomFill_BSplineCurves::Init(const Handle(Geom_BSplineCurve)& C1, const Handle(Geom_BSplineCurve)& C2,
                                  const GeomFill_FillingStyle Type)
{
  Handle(Geom_BSplineCurve) CC1 = clampedCopy(C1), CC2 = clampedCopy(C2);
  const Standard_Boolean    isRat = CC1->IsRational() || CC2->IsRational();
  // Only the curved style is singled out; any other value leads to the ruled surface below.
  if (Type == GeomFill_StyleCurved)
  {
    if (!Chain::Join(CC1, CC2, Precision::Confusion()))
      throw Standard_OutOfRange("GeomFill_BSplineCurves: Courbes non jointives");
    TColgp_Array1OfPnt   P1(1, CC1->NbPoles()), P2(1, CC2->NbPoles());
    TColStd_Array1OfReal W1(1, CC1->NbPoles()), W2(1, CC2->NbPoles());
    CC1->Poles(P1);
    CC2->Poles(P2);
    Chain::WeightsOf(CC1, W1);
    Chain::WeightsOf(CC2, W2);
    // The curves are the U and V sides here, so their degrees and knots may differ.
    mySurface = surfaceOf(isRat ? GeomFill_Curved(P1, P2, W1, W2) : GeomFill_Curved(P1, P2), CC1, CC2);
    return;
  }
  // The ruled surface joins pole i of one curve to pole i of the other, which needs equal degrees
  // and knots first.
  const Standard_Integer Deg = std::max(CC1->Degree(), CC2->Degree());
  raise(CC1, Deg);
  raise(CC2, Deg);
  const Standard_Integer  N = unifyKnots(CC1, CC2);
  TColgp_Array2OfPnt      aPoles(1, N, 1, 2);
  TColStd_Array2OfReal    aW(1, N, 1, 2);
  TColStd_Array1OfReal    aVK(1, 2);
  TColStd_Array1OfInteger aVM(1, 2);
  aVK(1) = 0.0;
  aVK(2) = 1.0;
  aVM.Init(2);
  for (Standard_Integer i = 1; i <= N; ++i)
  {
    aPoles(i, 1) = CC1->Pole(i);
    aPoles(i, 2) = CC2->Pole(i);
    // Weight gives 1 for a non-rational curve, so one rational curve is enough to make both
    // columns valid.
    aW(i, 1)     = CC1->Weight(i);
    aW(i, 2)     = CC2->Weight(i);
  }
  if (isRat)
    mySurface = new Geom_BSplineSurface(aPoles, aW, CC1->Knots(), aVK, CC1->Multiplicities(), aVM, CC1->Degree(), 1);
  else
    mySurface = new Geom_BSplineSurface(aPoles, CC1->Knots(), aVK, CC1->Multiplicities(), aVM, CC1->Degree(), 1);
}
