/*
 * Each Init works on copies of the curves, turns them into pole and weight arrays, and has a
 * filling compute the net that surfaceOf wraps as a surface. The three-curve form only builds a
 * straight side and hands over to the four-curve form, while the two-curve form is self-contained.
 * mySurface is assigned last on each path, after the checks that can throw.
 */
#include <GeomFill_BezierCurves.hxx>

#include <GeomFill_BoundaryChain.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <cmath>

namespace
{
using Chain = GeomFill_BoundaryChain<Geom_BezierCurve>;

// Brings the corner weights of the four sides to agree; W1 stays.
void matchCorners(TColStd_Array1OfReal& W1, TColStd_Array1OfReal& W2, TColStd_Array1OfReal& W3,
                  TColStd_Array1OfReal& W4)
{
  const Standard_Integer NU = W1.Length(), NV = W2.Length();
  // A and B do not change when a side's weights are multiplied by a constant. They are equal
  // exactly when scaling the sides one after another also closes the loop at the corner shared by
  // W1 and W4.
  const Standard_Real    A = (W1(1) * W2(1)) / (W1(NU) * W2(NV));
  const Standard_Real    B = (W3(1) * W4(1)) / (W3(NU) * W4(NV));
  Chain::ScaleCornerWeights(W1, W2, W3, W4);
  if (std::fabs(A - B) > Precision::Confusion())
  {
    // W4 is multiplied by a geometric progression, which reparametrises a rational Bezier curve
    // without changing its shape. The last weight, already matched to W3, stays. With NV = 4 and a
    // ratio of 8, alpha is 2 and the factors from i = 1 are 8, 4, 2, 1.
    const Standard_Real alpha = std::pow(W1(1) / W4(1), 1.0 / (NV - 1));
    Standard_Real       aF    = alpha;
    for (Standard_Integer i = NV - 1; i >= 1; --i)
    {
      W4(i) *= aF;
      aF *= alpha;
    }
  }
}

Handle(Geom_BezierSurface) surfaceOf(const GeomFill_Filling& F)
{
  TColgp_Array2OfPnt aPoles(1, F.NbUPoles(), 1, F.NbVPoles());
  F.Poles(aPoles);
  if (!F.isRational())
    return new Geom_BezierSurface(aPoles);
  TColStd_Array2OfReal aW(1, F.NbUPoles(), 1, F.NbVPoles());
  F.Weights(aW);
  return new Geom_BezierSurface(aPoles, aW);
}
} // namespace

void GeomFill_BezierCurves::Init(const Handle(Geom_BezierCurve)& C1, const Handle(Geom_BezierCurve)& C2,
                                 const Handle(Geom_BezierCurve)& C3, const Handle(Geom_BezierCurve)& C4,
                                 const GeomFill_FillingStyle Type)
{
  if (!Chain::IsStyle(Type))
    throw Standard_ConstructionError(" GeomFill_BezierCurves: invalid filling style");
  Handle(Geom_BezierCurve) CC[4];
  // Chain fills CC with copies, so the degree raising below does not touch the caller's curves.
  if (!Chain::Chain(C1, C2, C3, C4, CC, Precision::Confusion()))
    throw Standard_ConstructionError(" GeomFill_BezierCurves: Courbes non jointives");
  Standard_Integer DegU = std::max(CC[0]->Degree(), CC[2]->Degree());
  Standard_Integer DegV = std::max(CC[1]->Degree(), CC[3]->Degree());
  if (Type == GeomFill_StyleCoons)
  {
    DegU = std::max(DegU, 3);
    DegV = std::max(DegV, 3);
  }
  // Sides 0 and 2 run along u, 1 and 3 along v. Degrees 2 and 5 facing each other both become 5,
  // so opposite pole arrays have equal length.
  for (int k = 0; k < 4; ++k)
    CC[k]->Increase(k % 2 == 0 ? DegU : DegV);
  TColgp_Array1OfPnt   P1(1, DegU + 1), P2(1, DegV + 1), P3(1, DegU + 1), P4(1, DegV + 1);
  TColStd_Array1OfReal W1(1, DegU + 1), W2(1, DegV + 1), W3(1, DegU + 1), W4(1, DegV + 1);
  TColgp_Array1OfPnt*   aP[4] = {&P1, &P2, &P3, &P4};
  TColStd_Array1OfReal* aW[4] = {&W1, &W2, &W3, &W4};
  Standard_Boolean      isRat = Standard_False;
  // One rational side makes the whole net rational; the others then take part with weights of 1.
  for (int k = 0; k < 4; ++k)
  {
    CC[k]->Poles(*aP[k]);
    Chain::WeightsOf(CC[k], *aW[k]);
    isRat = isRat || CC[k]->IsRational();
  }
  if (isRat)
    matchCorners(W1, W2, W3, W4);
  mySurface = surfaceOf(Chain::Fill(Type, isRat, P1, P2, P3, P4, W1, W2, W3, W4));
}

void GeomFill_BezierCurves::Init(const Handle(Geom_BezierCurve)& C1, const Handle(Geom_BezierCurve)& C2,
                                 const Handle(Geom_BezierCurve)& C3, const GeomFill_FillingStyle Type)
{
  gp_Pnt Q1, Q2;
  Chain::FourthSide(C1, C2, C3, Precision::Confusion(), Q1, Q2);
  TColgp_Array1OfPnt aP(1, 2);
  aP(1) = Q1;
  aP(2) = Q2;
  // The direction of the segment and its place as last argument do not matter, since Chain
  // reorders and reverses sides as needed.
  Init(C1, C2, C3, new Geom_BezierCurve(aP), Type);
}

void GeomFill_BezierCurves::Init(const Handle(Geom_BezierCurve)& C1, const Handle(Geom_BezierCurve)& C2,
                                 const GeomFill_FillingStyle Type)
{
  // Join and Increase modify their curves in place, hence the copies.
  Handle(Geom_BezierCurve) CC1 = Chain::copy(C1), CC2 = Chain::copy(C2);
  const Standard_Boolean   isRat = CC1->IsRational() || CC2->IsRational();
  if (Type == GeomFill_StyleCurved)
  {
    if (!Chain::Join(CC1, CC2, Precision::Confusion()))
      throw Standard_OutOfRange("GeomFill_BezierCurves: Courbes non jointives");
    // The degrees may differ here, as each curve spans its own direction of the net.
    TColgp_Array1OfPnt   P1(1, CC1->NbPoles()), P2(1, CC2->NbPoles());
    TColStd_Array1OfReal W1(1, CC1->NbPoles()), W2(1, CC2->NbPoles());
    CC1->Poles(P1);
    CC2->Poles(P2);
    Chain::WeightsOf(CC1, W1);
    Chain::WeightsOf(CC2, W2);
    mySurface = isRat ? surfaceOf(GeomFill_Curved(P1, P2, W1, W2)) : surfaceOf(GeomFill_Curved(P1, P2));
    return;
  }
  // A ruled net pairs pole i of one curve with pole i of the other, so both need the same degree.
  // The curves keep their given directions.
  const Standard_Integer Deg = std::max(CC1->Degree(), CC2->Degree());
  CC1->Increase(Deg);
  CC2->Increase(Deg);
  TColgp_Array2OfPnt   aPoles(1, Deg + 1, 1, 2);
  TColStd_Array2OfReal aW(1, Deg + 1, 1, 2);
  for (Standard_Integer i = 1; i <= Deg + 1; ++i)
  {
    aPoles(i, 1) = CC1->Pole(i);
    aPoles(i, 2) = CC2->Pole(i);
    aW(i, 1)     = CC1->Weight(i);
    aW(i, 2)     = CC2->Weight(i);
  }
  mySurface = isRat ? new Geom_BezierSurface(aPoles, aW) : new Geom_BezierSurface(aPoles);
}
