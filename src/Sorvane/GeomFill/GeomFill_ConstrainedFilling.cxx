/*
 * Fills a contour of three or four boundaries with one B-spline surface, tangent to the
 * boundaries' supports where they have normals. Init chains and orients the boundaries, makes a
 * Coons patch with tangent fields, treats incompatible corners and calls Build. Build approximates
 * opposite sides together, one direction at a time, then MatchKnots, PerformS0, PerformS1 and
 * PerformSurface work on poles alone, adding a tangency correction to a Coons net. SetDomain
 * followed by ReBuild repeats just that pole stage. The members describing the current direction
 * are set by Build and read by PerformApprox and Eval.
 */
#include <GeomFill_ConstrainedFilling.hxx>

#include <AdvApprox_ApproxAFunction.hxx>
#include <AdvApprox_EvaluatorFunction.hxx>
#include <BSplCLib.hxx>
#include <GeomFill_DegeneratedBound.hxx>
#include <GeomFill_TgtOnCoons.hxx>
#include <Law.hxx>
#include <Law_Linear.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_HArray1OfVec.hxx>
#include <gp.hxx>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

namespace
{
// Hands the values asked by the approximation to the filling.
class GeomFill_ConstrainedFilling_Eval : public AdvApprox_EvaluatorFunction
{
public:
  // Only the address is kept, so the filling must outlive the evaluator; PerformApprox uses it as
  // a local for the length of one approximation.
  explicit GeomFill_ConstrainedFilling_Eval(const GeomFill_ConstrainedFilling& theTool) : myTool(&theTool) {}

  void Evaluate(Standard_Integer*, Standard_Real[2], Standard_Real* theParameter,
                Standard_Integer* theDerivativeRequest, Standard_Real* theResult,
                Standard_Integer* theErrorCode) override
  {
    *theErrorCode = myTool->Eval(*theParameter, *theDerivativeRequest, *theResult);
  }

private:
  const GeomFill_ConstrainedFilling* myTool;
};

void putXYZ(const gp_XYZ& theV, Standard_Real* theR)
{
  theR[0] = theV.X();
  theR[1] = theV.Y();
  theR[2] = theV.Z();
}

// The law itself when it is linear, else the linear law through its ends.
Handle(Law_Linear) asLinearLaw(const Handle(Law_Function)& theLaw)
{
  // Law::MixBnd takes a linear law, but checkFieldsAndBlending may have put another kind into the
  // patch. Only the two end values of such a law survive here.
  Handle(Law_Linear) aLin = Handle(Law_Linear)::DownCast(theLaw);
  if (!aLin.IsNull())
    return aLin;
  Standard_Real f, l;
  theLaw->Bounds(f, l);
  aLin = new Law_Linear();
  aLin->Set(f, theLaw->Value(f), l, theLaw->Value(l));
  return aLin;
}

// The knots (at most two) and their multiplicities that the domains a (at
// the start of the range) and b (at its end) require; their count.
Standard_Integer knotsToInsert(const Standard_Real a, const Standard_Real b, const Standard_Integer theDegree,
                               const Standard_Real theTol, Standard_Real theK[2], Standard_Integer theM[2])
{
  // The tangent blend is only C1 at its knot: a knot of multiplicity
  // degree - 1 lets the spline follow it exactly.
  theM[0] = theM[1] = theDegree - 1;
  // With theTol = 0.1, a = 0.3 and b = 0.4 give the two knots 0.3 and 0.6, while a = 0.3 and b =
  // 0.68 fall 0.02 apart and share the knot 0.31. A domain of exactly 1.0 reaches across the whole
  // range and asks for no knot.
  if (a == 1.0 && b == 1.0)
    return 0;
  if (a == 1.0 || b == 1.0)
  {
    theK[0] = a != 1.0 ? a : 1.0 - b;
    return 1;
  }
  if (std::fabs(a + b - 1.0) < theTol)
  {
    // The midpoint lies within half of theTol of both requests, so findKnot later finds this one
    // knot for either side.
    theK[0] = 0.5 * (a + 1.0 - b);
    return 1;
  }
  theK[0] = std::min(a, 1.0 - b);
  theK[1] = std::max(a, 1.0 - b);
  return 2;
}

// The first index in [theFrom, theTo] of a knot within theTol of theValue,
// or theDefault.
Standard_Integer findKnot(const TColStd_Array1OfReal& theKnots, const Standard_Real theValue,
                          const Standard_Integer theFrom, const Standard_Integer theTo, const Standard_Real theTol,
                          const Standard_Integer theDefault)
{
  for (Standard_Integer i = theFrom; i <= theTo; ++i)
    if (std::fabs(theValue - theKnots(i)) < theTol)
      return i;
  return theDefault;
}

// The poles of theCurve after the insertion planned by PrepareInsertKnots.
Handle(TColgp_HArray1OfPnt) insertIn(const Handle(TColgp_HArray1OfPnt)& thePoles, const Standard_Integer theDegree,
                                     const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                     const TColStd_Array1OfReal& theAdd, const TColStd_Array1OfInteger& theAddMults,
                                     const Standard_Integer theNbPoles, TColStd_Array1OfReal& theNewKnots,
                                     TColStd_Array1OfInteger& theNewMults, const Standard_Real theTol)
{
  // A side without a tangent field has no field poles; the null handle passes through, and
  // PerformS1 reads it as no tangency on that side.
  if (thePoles.IsNull())
    return thePoles;
  // The insertion is exact, so the curve keeps its shape. The caller runs it for both sides of a
  // direction with the same added knots, which leaves their pole counts equal and the nets
  // rectangular.
  Handle(TColgp_HArray1OfPnt) aNew = new TColgp_HArray1OfPnt(1, theNbPoles);
  BSplCLib::InsertKnots(theDegree, Standard_False, thePoles->Array1(), nullptr, theKnots, theMults, theAdd,
                        &theAddMults, aNew->ChangeArray1(), nullptr, theNewKnots, theNewMults, theTol,
                        Standard_False);
  return aNew;
}

// The boundary parameter at the start (theAtEnd false) or the end of b.
Standard_Real endParameter(const Handle(GeomFill_Boundary)& b, const Standard_Boolean theAtEnd)
{
  Standard_Real f, l;
  b->Bounds(f, l);
  return theAtEnd ? l : f;
}

// The boundary derivative at t, reversed when asked.
gp_Vec derivative(const Handle(GeomFill_Boundary)& b, const Standard_Real t, const Standard_Boolean theReverse)
{
  gp_Pnt P;
  gp_Vec V;
  b->D1(t, P, V);
  return theReverse ? -V : V;
}
} // namespace

GeomFill_ConstrainedFilling::GeomFill_ConstrainedFilling(const Standard_Integer MaxDeg,
                                                         const Standard_Integer MaxSeg)
    : myMaxDegree(MaxDeg), myMaxSegments(MaxSeg)
{
  // There is no patch until Init has run, and the tangency domains start at 1.0.
  reset();
}

// Both Init methods start here, so one object can fill several contours. Clearing the surface and
// myApproxDone keeps a failed build from showing the previous result, and domains set for an
// earlier contour are dropped.
void GeomFill_ConstrainedFilling::reset()
{
  myPatch.Nullify();
  for (Standard_Integer i = 0; i < 4; ++i)
  {
    myTangentFields[i].Nullify();
    myMinTangentNorms[i] = 1.0;
    myCorners[i]         = GeomFill_CornerState();
    myCornerTwists[i]    = gp_Vec(0.0, 0.0, 0.0);
    myBoundaryPoles[i].Nullify();
    myTangentPoles[i].Nullify();
    myBlendPoles[i].Nullify();
    myTangentBlendPoles[i].Nullify();
    myDomains[i] = 1.0;
    myMatchedBoundaryPoles[i].Nullify();
    myMatchedTangentPoles[i].Nullify();
  }
  myApproxDone = Standard_False;
  for (Standard_Integer d = 0; d < 2; ++d)
  {
    myDegrees[d] = 0;
    myApproxMults[d].Nullify();
    myApproxKnots[d].Nullify();
    myMatchedMults[d].Nullify();
    myMatchedKnots[d].Nullify();
    myDirectionSides[d] = 0;
    mySideKinds[d]      = 0;
  }
  myNb3dSpaces = 0;
  myPointPoles.Nullify();
  myCorrectionPoles.Nullify();
  mySurface.Nullify();
}

// ------------------------------------------------------------------ set-up

void GeomFill_ConstrainedFilling::chain(const Standard_Integer n, Handle(GeomFill_Boundary)* b,
                                        Standard_Boolean* rev)
{
  // The first boundary is never reversed and so fixes the direction of travel for the whole chain.
  rev[0] = Standard_False;
  gp_Pnt F, L;
  for (Standard_Integer i = 0; i + 1 < n; ++i)
  {
    b[i]->Points(F, L);
    // E is the free end of boundary i in chain direction. The remaining boundaries are searched
    // for the end nearest to it, and the best one is swapped into place i + 1.
    const gp_Pnt E = rev[i] ? F : L;
    for (Standard_Integer j = i + 1; j < n; ++j)
    {
      b[j]->Points(F, L);
      const Standard_Real dF = E.Distance(F), dL = E.Distance(L);
      // When the far end L is nearer, the boundary has to be run backwards. Equal distances, as
      // with a closed boundary, also take the reversed case.
      if (dL > dF)
      {
        // The gap stored in the corner doubles as the best distance so far, so the search relies
        // on the fresh corner states that reset put there.
        if (myCorners[i + 1].Gap() > dF)
        {
          std::swap(b[i + 1], b[j]);
          myCorners[i + 1].Gap(dF);
          rev[i + 1] = Standard_False;
        }
      }
      else if (myCorners[i + 1].Gap() > dL)
      {
        std::swap(b[i + 1], b[j]);
        myCorners[i + 1].Gap(dL);
        rev[i + 1] = Standard_True;
      }
    }
  }
  // Corner 0 closes the contour: its gap runs from the end of the last boundary to the start of
  // the first, and no search can reduce it.
  b[n - 1]->Points(F, L);
  const gp_Pnt E = rev[n - 1] ? F : L;
  b[0]->Points(F, L);
  myCorners[0].Gap(E.Distance(F));

  for (Standard_Integer i = 0; i < n; ++i)
  {
    // Corner k joins the chain end of boundary i to the chain start of its successor. This runs
    // after the ordering is settled, because a swap would change which boundaries meet.
    const Standard_Integer k  = (i + 1) % n;
    const Standard_Real    ti = endParameter(b[i], !rev[i]);
    const Standard_Real    tk = endParameter(b[k], rev[k]);
    const gp_Vec           Vi = derivative(b[i], ti, rev[i]);
    const gp_Vec           Vk = derivative(b[k], tk, rev[k]);
    // Both derivatives point along the chain, so this is the angle inside the corner: a smooth
    // join gives pi, and a turn of 60 degrees gives 120 degrees.
    myCorners[k].TgtAng(M_PI - Vi.Angle(Vk));
    if (b[i]->HasNormals() && b[k]->HasNormals())
    {
      myCorners[k].Constraint();
      myCorners[k].NorAng(b[i]->Norm(ti).Angle(b[k]->Norm(tk)));
    }
  }
}

void GeomFill_ConstrainedFilling::markCornersToKill(const Standard_Integer n, const Handle(GeomFill_Boundary)* b,
                                                    const Standard_Boolean* againstChain,
                                                    const Standard_Real*    theMinNorms)
{
  for (Standard_Integer i = 0; i < n; ++i)
  {
    if (!myCorners[i].HasConstraint())
      continue;
    // Corner i lies between boundary p, its predecessor in the chain, and boundary i. For i = 0
    // the modulo wraps p round to n - 1.
    const Standard_Integer p   = (n + i - 1) % n;
    Standard_Real          tol = std::min(b[p]->Tolang(), b[i]->Tolang());
    Standard_Real          a   = myCorners[i].NorAng();
    Standard_Boolean       opposed = Standard_False;
    // Supports may be oriented oppositely, so an angle near pi counts as agreement: 3.10 folds to
    // about 0.04. The flag is kept for the sign of the derivative test below.
    if (a >= M_PI / 2.0)
    {
      opposed = Standard_True;
      a       = M_PI - a;
    }
    if (a > tol)
    {
      // The normals themselves disagree, so no surface can be tangent to both supports at this
      // corner. A scale of 0 asks for the boundary derivatives to vanish there.
      myCorners[i].DoKill(0.0);
      continue;
    }
    // From here tol bounds a product of derivatives rather than an angle, which is why the smaller
    // tangent field length enters it.
    tol *= std::min(theMinNorms[p], theMinNorms[i]) * 3.375 * 100.0;
    gp_Pnt P;
    gp_Vec Dp, Dc, N, DNp, DNc;
    // By now the boundaries run in patch direction. The chain end of p is its last parameter
    // unless p runs against the chain, and the chain start of i follows the opposite rule.
    const Standard_Real tp = endParameter(b[p], !againstChain[p]);
    b[p]->D1(tp, P, Dp);
    b[p]->D1Norm(tp, N, DNp);
    const Standard_Real tc = endParameter(b[i], againstChain[i]);
    b[i]->D1(tc, P, Dc);
    b[i]->D1Norm(tc, N, DNc);
    // A surface with one mixed derivative at the corner needs Dp.DNc equal to Dc.DNp when the
    // normals agree, and equal to its negative when they are opposed. Flipping y in the first case
    // makes x + y the mismatch in both.
    const Standard_Real x = Dp.Dot(DNc);
    Standard_Real       y = Dc.Dot(DNp);
    if (!opposed)
      y = -y;
    const Standard_Real m = std::fabs(x + y);
    if (m > tol)
      myCorners[i].DoKill(tol / m);
  }
}

void GeomFill_ConstrainedFilling::treatKilledCorners(const Standard_Integer n, const Handle(GeomFill_Boundary)* b,
                                                     const Standard_Boolean* rev,
                                                     const Standard_Boolean* againstChain,
                                                     const Handle(GeomFill_TgtField)* fields)
{
  for (Standard_Integer i = 0; i < n; ++i)
  {
    const Standard_Integer k = (i + 1) % n;
    Standard_Real          scaleF, scaleL;
    // A side against the chain starts at the later corner. With four sides, side 2 runs from
    // corner 3 to corner 2, so its first parameter takes the scale of corner 3.
    const Standard_Boolean killF = myCorners[againstChain[i] ? k : i].IsToKill(scaleF);
    const Standard_Boolean killL = myCorners[againstChain[i] ? i : k].IsToKill(scaleL);
    if (!killF && !killL)
      continue;
    // The scales reduce the derivatives the boundary has now.  The law's
    // slope at an end is the ratio of the boundary's derivative to the
    // curve's, which a law of unit end slopes measures.
    Standard_Real aFirst, aLast;
    b[i]->Bounds(aFirst, aLast);
    // These must be read before the first Reparametrize below, which replaces the derivatives they
    // measure.
    const Standard_Real aNowF = derivative(b[i], aFirst, Standard_False).Magnitude();
    const Standard_Real aNowL = derivative(b[i], aLast, Standard_False).Magnitude();
    b[i]->Reparametrize(0.0, 1.0, killF, killL, 1.0, 1.0, rev[i]);
    const Standard_Real aCurveF = derivative(b[i], 0.0, Standard_False).Magnitude();
    const Standard_Real aCurveL = derivative(b[i], 1.0, Standard_False).Magnitude();
    // With a present derivative of 4, a curve derivative of 2 and a scale of 0.5, the slope is 1
    // and the new derivative 2, half the present one. A vanishing curve derivative would divide by
    // zero, so the scale stands in for the slope.
    const Standard_Real aSlopeF = aCurveF > gp::Resolution() ? scaleF * aNowF / aCurveF : scaleF;
    const Standard_Real aSlopeL = aCurveL > gp::Resolution() ? scaleL * aNowL / aCurveL : scaleL;
    b[i]->Reparametrize(0.0, 1.0, killF, killL, aSlopeF, aSlopeL, rev[i]);
    if (b[i]->HasNormals() && !fields[i].IsNull() && fields[i]->IsScalable())
      fields[i]->Scale(Law::ScaleCub(0.0, 1.0, killF, killL, scaleF, scaleL));
  }
}

void GeomFill_ConstrainedFilling::MinTgte(const Standard_Integer I)
{
  if (!myPatch->Bound(I)->HasNormals())
    return;
  Standard_Real m = DBL_MAX;
  // The 31 samples run from 0.2 to 0.8, away from the ends, where the field may shrink towards a
  // corner. Squares are compared so that a single square root is enough.
  for (Standard_Integer k = 0; k <= 30; ++k)
    m = std::min(m, myTangentFields[I]->Value(0.2 + k * 0.02).SquareMagnitude());
  myMinTangentNorms[I] = std::sqrt(m);
}

// Takes the sign of the triple product of field, boundary derivative and normal at 13 points from
// 0 to 1. A sign opposite to the reference means the field has crossed to the other side of the
// boundary; a zero product is accepted.
Standard_Boolean GeomFill_ConstrainedFilling::CheckTgte(const Standard_Integer I)
{
  const Handle(GeomFill_Boundary)& B = myPatch->Bound(I);
  if (!B->HasNormals())
    return Standard_True;
  // The reference is the first sample that has a side: at an end whose
  // derivative was killed to 0 the product vanishes.
  Standard_Real s0 = 0.0;
  for (Standard_Integer k = 0; k <= 12; ++k)
  {
    const Standard_Real t = k * (1.0 / 12.0);
    const gp_Vec        V = derivative(B, t, Standard_False);
    const Standard_Real s = myTangentFields[I]->Value(t).Dot(V.Crossed(B->Norm(t)));
    if (s0 == 0.0)
      s0 = s;
    else if (s0 * s < 0.0)
      return Standard_False;
  }
  return Standard_True;
}

void GeomFill_ConstrainedFilling::checkFieldsAndBlending()
{
  for (Standard_Integer i = 0; i < 4; ++i)
  {
    myMinTangentNorms[i] = 1.0;
    if (!myTangentFields[i].IsNull() && !CheckTgte(i))
    {
      Handle(Law_Function) f1, f2;
      myPatch->Func(f1, f2);
      // One crossing field is enough to change both blending functions, and they must be changed
      // only once, hence the return. MatchKnots later takes these laws back to linear ones through
      // asLinearLaw.
      myPatch->SetFunc(Law::MixBnd(asLinearLaw(f1)), Law::MixBnd(asLinearLaw(f2)));
      return;
    }
  }
}

void GeomFill_ConstrainedFilling::Init(const Handle(GeomFill_Boundary)& B1, const Handle(GeomFill_Boundary)& B2,
                                       const Handle(GeomFill_Boundary)& B3, const Handle(GeomFill_Boundary)& B4,
                                       const Standard_Boolean NoCheck)
{
  reset();
  Handle(GeomFill_Boundary) b[4] = {B1, B2, B3, B4};
  Standard_Boolean          rev[4] = {Standard_False, Standard_False, Standard_False, Standard_False};
  chain(4, b, rev);
  // The chain runs round the contour, but a Coons patch wants opposite sides to run the same way.
  // Flipping sides 2 and 3 makes 0 and 2 both follow u, and 1 and 3 both follow v.
  rev[2] = !rev[2];
  rev[3] = !rev[3];
  for (Standard_Integer i = 0; i < 4; ++i)
    b[i]->Reparametrize(0.0, 1.0, Standard_False, Standard_False, 1.0, 1.0, rev[i]);
  myPatch = new GeomFill_CoonsAlgPatch(b[0], b[1], b[2], b[3]);
  for (Standard_Integer i = 0; i < 4; ++i)
    if (b[i]->HasNormals())
      myTangentFields[i] = new GeomFill_TgtOnCoons(myPatch, i);
  for (Standard_Integer i = 0; i < 4; ++i)
  {
    myMinTangentNorms[i] = 1.0;
    if (!myTangentFields[i].IsNull())
      MinTgte(i);
  }
  if (!NoCheck)
  {
    // Sides 2 and 3 were flipped above, so their first parameter lies at their chain end.
    const Standard_Boolean againstChain[4] = {Standard_False, Standard_False, Standard_True, Standard_True};
    markCornersToKill(4, b, againstChain, myMinTangentNorms);
    treatKilledCorners(4, b, rev, againstChain, myTangentFields);
  }
  // Comes after the corner treatment, because a reduced derivative at an end changes what
  // CheckTgte samples.
  checkFieldsAndBlending();
  Build();
}

void GeomFill_ConstrainedFilling::Init(const Handle(GeomFill_Boundary)& B1, const Handle(GeomFill_Boundary)& B2,
                                       const Handle(GeomFill_Boundary)& B3, const Standard_Boolean NoCheck)
{
  reset();
  Handle(GeomFill_Boundary) b[3] = {B1, B2, B3};
  Standard_Boolean          rev[3] = {Standard_False, Standard_False, Standard_False};
  chain(3, b, rev);
  // Boundary 2 becomes side 3 of the patch. Flipped, it ends where boundary 1 ends, so the apex is
  // at parameter 1 on both.
  rev[2] = !rev[2];
  for (Standard_Integer i = 0; i < 3; ++i)
    b[i]->Reparametrize(0.0, 1.0, Standard_False, Standard_False, 1.0, 1.0, rev[i]);
  // The two boundaries may miss each other by the corner gap, so the apex is put halfway between
  // their ends.
  const gp_Pnt apex(0.5 * (b[1]->Value(1.0).XYZ() + b[2]->Value(1.0).XYZ()));
  // A triangle is filled as a four-sided patch whose side 2 is shrunk to the apex. It gets the
  // same 0 to 1 range as the others and no tangent field.
  Handle(GeomFill_Boundary) aPoint =
      new GeomFill_DegeneratedBound(apex, 0.0, 1.0, std::max(b[1]->Tol3d(), b[2]->Tol3d()), 10.0);
  myPatch = new GeomFill_CoonsAlgPatch(b[0], b[1], aPoint, b[2]);
  if (b[0]->HasNormals())
    myTangentFields[0] = new GeomFill_TgtOnCoons(myPatch, 0);
  if (b[1]->HasNormals())
    myTangentFields[1] = new GeomFill_TgtOnCoons(myPatch, 1);
  if (b[2]->HasNormals())
    myTangentFields[3] = new GeomFill_TgtOnCoons(myPatch, 3);
  // The corner methods count boundaries along the chain, where index 2 is patch side 3; this array
  // and the copied norm below translate between the two numberings.
  const Handle(GeomFill_TgtField) aChainFields[3] = {myTangentFields[0], myTangentFields[1], myTangentFields[3]};
  for (Standard_Integer i = 0; i < 4; ++i)
  {
    myMinTangentNorms[i] = 1.0;
    if (!myTangentFields[i].IsNull())
      MinTgte(i);
  }
  if (!NoCheck)
  {
    const Standard_Boolean againstChain[3] = {Standard_False, Standard_False, Standard_True};
    myMinTangentNorms[2] = myMinTangentNorms[3];
    markCornersToKill(3, b, againstChain, myMinTangentNorms);
    treatKilledCorners(3, b, rev, againstChain, aChainFields);
  }
  // The apex is both corner 2 and corner 3 of the patch, so its state is duplicated. It has to
  // wait until the corner methods, which work with three corners, have finished.
  myCorners[3] = myCorners[2];
  checkFieldsAndBlending();
  Build();
}

// Recognises the side by object identity, not by geometry, and does nothing for a boundary outside
// the patch. Init sets the domains back to 1.0, so the call belongs after Init, and it shows in
// the surface only after ReBuild.
void GeomFill_ConstrainedFilling::SetDomain(const Standard_Real Domain, const Handle(GeomFill_BoundWithSurf)& B)
{
  if (myPatch.IsNull())
    return;
  for (Standard_Integer k = 0; k < 4; ++k)
    if (myPatch->Bound(k).get() == B.get())
    {
      // The sign is dropped and the value capped: -0.3 becomes 0.3 and 2.0 becomes 1.0, the full
      // range.
      myDomains[k] = std::min(1.0, std::fabs(Domain));
      return;
    }
}

// ------------------------------------------------------------ construction

void GeomFill_ConstrainedFilling::Build()
{
  // Direction 0 handles sides 0 and 2, direction 1 sides 1 and 3. Approximating two opposite sides
  // in one run gives them a common degree and knot vector, which the tensor product net depends
  // on.
  for (Standard_Integer d = 0; d < 2; ++d)
  {
    myDirectionSides[0] = d;
    myDirectionSides[1] = d + 2;
    myNb3dSpaces        = 0;
    for (Standard_Integer e = 0; e < 2; ++e)
    {
      const Handle(GeomFill_Boundary)& B = myPatch->Bound(myDirectionSides[e]);
      // The kind is also the number of 3D functions to approximate: 2 for curve and tangent field,
      // 1 for the curve alone, 0 for a point. A side with normals opposite a plain one makes
      // three.
      mySideKinds[e] = B->HasNormals() ? 2 : (B->IsDegenerated() ? 0 : 1);
      myNb3dSpaces += mySideKinds[e];
    }
    // Without a result there are no poles or knots to build on: the
    // surface stays null and ReBuild refuses.
    if (myNb3dSpaces == 0 || !PerformApprox())
      return;
  }
  // Set only when both directions succeeded, as the pole stage needs poles and knots from each.
  myApproxDone = Standard_True;
  MatchKnots();
  PerformS0();
  PerformS1();
  PerformSurface();
}

Standard_Boolean GeomFill_ConstrainedFilling::PerformApprox()
{
  // One tolerance for each 3D function, in the order in which Eval writes them: the curve of a
  // side, then its field, then the same for the opposite side.
  Handle(TColStd_HArray1OfReal) aTol = new TColStd_HArray1OfReal(1, myNb3dSpaces);
  Standard_Integer              k    = 1;
  for (Standard_Integer e = 0; e < 2; ++e)
  {
    const Standard_Integer           s = myDirectionSides[e];
    const Handle(GeomFill_Boundary)& B = myPatch->Bound(s);
    if (mySideKinds[e] != 0)
      aTol->ChangeValue(k++) = B->Tol3d();
    if (mySideKinds[e] == 2)
      aTol->ChangeValue(k++) = 0.5 * myMinTangentNorms[s] * B->Tolang();
  }
  Standard_Real f, l;
  myPatch->Bound(myDirectionSides[0])->Bounds(f, l);
  GeomFill_ConstrainedFilling_Eval anEval(*this);
  AdvApprox_ApproxAFunction        anApp(0, 0, myNb3dSpaces, Handle(TColStd_HArray1OfReal)(),
                                         Handle(TColStd_HArray1OfReal)(), aTol, f, l, GeomAbs_C1, myMaxDegree,
                                         myMaxSegments, anEval);
  // A result that misses the tolerance is still used; only the lack of any result stops the build.
  if (!anApp.IsDone() && !anApp.HasResult())
    return Standard_False;

  const Standard_Integer d = std::min(myDirectionSides[0], myDirectionSides[1]);
  const Standard_Integer n = anApp.NbPoles();
  myDegrees[d]             = anApp.Degree();
  myApproxMults[d]         = anApp.Multiplicities();
  myApproxKnots[d]         = anApp.Knots();
  k                        = 0;
  for (Standard_Integer e = 0; e < 2; ++e)
  {
    const Standard_Integer s = myDirectionSides[e];
    myBoundaryPoles[s]       = new TColgp_HArray1OfPnt(1, n);
    if (mySideKinds[e] != 0)
      anApp.Poles(++k, myBoundaryPoles[s]->ChangeArray1());
    else
    {
      Standard_Real bf, bl;
      myPatch->Bound(s)->Bounds(bf, bl);
      // A degenerated side was not approximated. Equal poles at one point represent it exactly on
      // any knots, and their count matches the opposite side.
      myBoundaryPoles[s]->Init(myPatch->Bound(s)->Value(0.5 * (bf + bl)));
    }
    if (mySideKinds[e] == 2)
    {
      myTangentPoles[s] = new TColgp_HArray1OfPnt(1, n);
      anApp.Poles(++k, myTangentPoles[s]->ChangeArray1());
    }
  }
  return Standard_True;
}

// Result stands for the first of 3 * myNb3dSpaces consecutive reals. Kinds 2 and 1, for example,
// put the first curve in 0 to 2, its field in 3 to 5 and the second curve in 6 to 8.
Standard_Integer GeomFill_ConstrainedFilling::Eval(const Standard_Real W, const Standard_Integer Ord,
                                                   Standard_Real& Result) const
{
  Standard_Real* r = &Result;
  if (Ord != 0 && Ord != 1)
    return 0;
  Standard_Integer anOffset = 0;
  for (Standard_Integer e = 0; e < 2; ++e)
  {
    const Standard_Integer s = myDirectionSides[e];
    if (mySideKinds[e] != 0)
    {
      gp_Pnt P;
      gp_Vec V;
      if (Ord == 0)
        putXYZ(myPatch->Bound(s)->Value(W).XYZ(), r + anOffset);
      else
      {
        myPatch->Bound(s)->D1(W, P, V);
        putXYZ(V.XYZ(), r + anOffset);
      }
    }
    if (mySideKinds[e] == 2)
    {
      const gp_Vec T = Ord == 0 ? myTangentFields[s]->Value(W) : myTangentFields[s]->D1(W);
      putXYZ(T.XYZ(), r + anOffset + 3);
    }
    // The opposite side starts after what the first one wrote, which is nothing when that side is
    // degenerated.
    anOffset = 3 * mySideKinds[0];
  }
  return 0;
}

void GeomFill_ConstrainedFilling::matchDirection(const Standard_Integer d, Standard_Integer& theIdxA,
                                                 Standard_Integer& theIdxB)
{
  // The sides running across direction d cut its range: the one at its
  // start (1 - d) by a knot at its domain, the one at its end (3 - d) by a
  // knot at 1 minus its domain.  The sides d and d + 2 receive the knots.
  const TColStd_Array1OfReal&    aKnots = myApproxKnots[d]->Array1();
  const TColStd_Array1OfInteger& aMults = myApproxMults[d]->Array1();
  // The tolerance shrinks as knots grow denser: up to 5 knots give 0.1, and 8 knots give 0.0625.
  const Standard_Real            tol    = 1.0 / std::max(10.0, 2.0 * aKnots.Length());
  // A knot within tol of an end knot would merge with it, and the tangency
  // would reach across the whole range: small domains keep apart from it.
  Standard_Real a = myDomains[1 - d], b = myDomains[3 - d];
  // With a tolerance of 0.1, a domain of 0.05 is widened to 0.2.
  if (a <= tol)
    a = 2.0 * tol;
  if (b <= tol)
    b = 2.0 * tol;
  Standard_Real          K[2];
  Standard_Integer       M[2];
  const Standard_Integer aNb = knotsToInsert(a, b, myDegrees[d], tol, K, M);
  if (aNb > 0)
  {
    TColStd_Array1OfReal    anAdd(1, aNb);
    TColStd_Array1OfInteger anAddMults(1, aNb);
    for (Standard_Integer i = 0; i < aNb; ++i)
    {
      anAdd(i + 1)      = K[i];
      anAddMults(i + 1) = M[i];
    }
    Standard_Integer aNbPoles = 0, aNbKnots = 0;
    // If the insertion cannot be prepared, the matched knots and poles stay those of the
    // approximation that MatchKnots copied in.
    if (BSplCLib::PrepareInsertKnots(myDegrees[d], Standard_False, aKnots, aMults, anAdd, &anAddMults, aNbPoles,
                                     aNbKnots, tol, Standard_False))
    {
      myMatchedKnots[d] = new TColStd_HArray1OfReal(1, aNbKnots);
      myMatchedMults[d] = new TColStd_HArray1OfInteger(1, aNbKnots);
      for (const Standard_Integer s : {d, d + 2})
      {
        // Both passes write the same matched knots and multiplicities, because the starting knots
        // and the additions are the same for each side.
        myMatchedBoundaryPoles[s] =
            insertIn(myBoundaryPoles[s], myDegrees[d], aKnots, aMults, anAdd, anAddMults, aNbPoles,
                     myMatchedKnots[d]->ChangeArray1(), myMatchedMults[d]->ChangeArray1(), tol);
        myMatchedTangentPoles[s] =
            insertIn(myTangentPoles[s], myDegrees[d], aKnots, aMults, anAdd, anAddMults, aNbPoles,
                     myMatchedKnots[d]->ChangeArray1(), myMatchedMults[d]->ChangeArray1(), tol);
      }
    }
  }
  // The defaults let the tangency reach across the whole range; they are
  // taken after the insertion, so that a knot inserted for the other side
  // does not cut it short.
  const TColStd_Array1OfReal& aNew  = myMatchedKnots[d]->Array1();
  const Standard_Integer      aLast = aNew.Upper();
  // For d = 1, side 0 lies at the start of the range and reaches up to the last knot, side 2 at
  // the end and reaches back to the first. For d = 0 it is the reverse, with side 1 at the end and
  // side 3 at the start.
  theIdxA                       = d == 1 ? aLast : 1;
  theIdxB                         = d == 1 ? 1 : aLast;
  if (aNb > 0)
  {
    if (a != 1.0)
      theIdxA = findKnot(aNew, a, 2, aLast, tol, theIdxA);
    if (b != 1.0)
      theIdxB = findKnot(aNew, 1.0 - b, 1, aLast - 1, tol, theIdxB);
  }
}

void GeomFill_ConstrainedFilling::MatchKnots()
{
  // Starting again from the approximation and not from the last matched poles keeps repeated
  // ReBuild calls from piling up knots of earlier domains.
  for (Standard_Integer s = 0; s < 4; ++s)
  {
    myMatchedBoundaryPoles[s] = myBoundaryPoles[s];
    myMatchedTangentPoles[s]  = myTangentPoles[s];
  }
  for (Standard_Integer d = 0; d < 2; ++d)
  {
    myMatchedMults[d] = myApproxMults[d];
    myMatchedKnots[d] = myApproxKnots[d];
  }
  // Index of the knot beyond which the tangency of each side vanishes.
  Standard_Integer idx[4];
  // The sides with even numbers are blended along v and those with odd numbers along u, hence the
  // crossing of direction and side indices.
  matchDirection(1, idx[0], idx[2]);
  matchDirection(0, idx[1], idx[3]);

  // These references are bound after matchDirection, which replaces the handles when it inserts
  // knots.
  const TColStd_Array1OfReal&    k0 = myMatchedKnots[0]->Array1();
  const TColStd_Array1OfReal&    k1 = myMatchedKnots[1]->Array1();
  const TColStd_Array1OfInteger& m0 = myMatchedMults[0]->Array1();
  const TColStd_Array1OfInteger& m1 = myMatchedMults[1]->Array1();
  myBlendPoles[0] = Law::MixBnd(myDegrees[1], k1, m1, asLinearLaw(myPatch->Func(0)));
  myBlendPoles[1] = Law::MixBnd(myDegrees[0], k0, m0, asLinearLaw(myPatch->Func(1)));
  // B-spline basis functions sum to 1, so poles of 1 - a describe the function 1 - f. The weights
  // of two opposite sides therefore add up to 1 everywhere.
  for (Standard_Integer s = 2; s < 4; ++s)
  {
    const TColStd_Array1OfReal& aFrom = myBlendPoles[s - 2]->Array1();
    myBlendPoles[s]                   = new TColStd_HArray1OfReal(aFrom.Lower(), aFrom.Upper());
    for (Standard_Integer j = aFrom.Lower(); j <= aFrom.Upper(); ++j)
      myBlendPoles[s]->ChangeValue(j) = 1.0 - aFrom(j);
  }
  // The flag is true for sides 0 and 3, at the start of their range, where the blend is null to
  // the right of the given knot, and false for sides 1 and 2, where it is null to the left.
  myTangentBlendPoles[0] = Law::MixTgt(myDegrees[1], k1, m1, Standard_True, idx[0]);
  myTangentBlendPoles[2] = Law::MixTgt(myDegrees[1], k1, m1, Standard_False, idx[2]);
  myTangentBlendPoles[1] = Law::MixTgt(myDegrees[0], k0, m0, Standard_False, idx[1]);
  myTangentBlendPoles[3] = Law::MixTgt(myDegrees[0], k0, m0, Standard_True, idx[3]);
}

// Forms the Coons net directly on the poles. Each term is a function of u times a function of v,
// so multiplying their poles gives the poles of the product surface.
void GeomFill_ConstrainedFilling::PerformS0()
{
  const Standard_Integer nu = myMatchedBoundaryPoles[0]->Length();
  const Standard_Integer nv = myMatchedBoundaryPoles[1]->Length();
  myPointPoles              = new TColgp_HArray2OfPnt(1, nu, 1, nv);
  const gp_XYZ& C0 = myPatch->Corner(0).XYZ();
  const gp_XYZ& C1 = myPatch->Corner(1).XYZ();
  const gp_XYZ& C2 = myPatch->Corner(2).XYZ();
  const gp_XYZ& C3 = myPatch->Corner(3).XYZ();
  const TColgp_Array1OfPnt& P0 = myMatchedBoundaryPoles[0]->Array1();
  const TColgp_Array1OfPnt& P1 = myMatchedBoundaryPoles[1]->Array1();
  const TColgp_Array1OfPnt& P2 = myMatchedBoundaryPoles[2]->Array1();
  const TColgp_Array1OfPnt& P3 = myMatchedBoundaryPoles[3]->Array1();
  for (Standard_Integer i = 1; i <= nu; ++i)
  {
    const Standard_Real a1 = myBlendPoles[1]->Value(i), a3 = myBlendPoles[3]->Value(i);
    for (Standard_Integer j = 1; j <= nv; ++j)
    {
      const Standard_Real a0 = myBlendPoles[0]->Value(j), a2 = myBlendPoles[2]->Value(j);
      gp_XYZ              P  = a0 * P0(i).XYZ();
      P += a1 * P1(j).XYZ();
      P += a2 * P2(i).XYZ();
      P += a3 * P3(j).XYZ();
      // Each corner is contained in two sides and has to be taken off once. Where a0 = a3 = 1 and
      // a1 = a2 = 0, the sum is P0 + P3 - C0, which is the corner itself when the sides meet
      // there.
      P -= a3 * a0 * C0;
      P -= a0 * a1 * C1;
      P -= a1 * a2 * C2;
      P -= a2 * a3 * C3;
      myPointPoles->SetValue(i, j, gp_Pnt(P));
    }
  }
}

void GeomFill_ConstrainedFilling::PerformS1()
{
  const TColgp_Array2OfPnt&   S  = myPointPoles->Array2();
  const Standard_Integer      nu = S.ColLength(), nv = S.RowLength();
  const TColStd_Array1OfReal& k0 = myMatchedKnots[0]->Array1();
  const TColStd_Array1OfReal& k1 = myMatchedKnots[1]->Array1();
  const Standard_Integer      m0 = k0.Upper(), m1 = k1.Upper();
  // The end derivative of a clamped spline is this factor times the difference of its two end
  // poles: degree 3 and an end span of 0.25 give 12. Lower case names belong to the start of a
  // direction, capitals to its end.
  const Standard_Real         g0 = myDegrees[0] / (k0(2) - k0(1));
  const Standard_Real         G0 = myDegrees[0] / (k0(m0) - k0(m0 - 1));
  const Standard_Real         g1 = myDegrees[1] / (k1(2) - k1(1));
  const Standard_Real         G1 = myDegrees[1] / (k1(m1) - k1(m1 - 1));

  // The tangent each side's correction must add: the target minus the
  // cross derivative the Coons net already has there.
  Handle(TColgp_HArray1OfVec) T[4];
  for (Standard_Integer s = 0; s < 4; ++s)
  {
    if (myMatchedTangentPoles[s].IsNull())
      continue;
    const TColgp_Array1OfPnt& tp = myMatchedTangentPoles[s]->Array1();
    T[s]                         = new TColgp_HArray1OfVec(1, tp.Length());
    for (Standard_Integer n = 1; n <= tp.Length(); ++n)
    {
      gp_XYZ aCross;
      // Each case differentiates across the side in the sense of increasing u or v, also for sides
      // 1 and 2, where the parameter runs towards the boundary.
      switch (s)
      {
        case 0: aCross = g1 * (S(n, 2).XYZ() - S(n, 1).XYZ()); break;
        case 1: aCross = G0 * (S(nu, n).XYZ() - S(nu - 1, n).XYZ()); break;
        case 2: aCross = G1 * (S(n, nv).XYZ() - S(n, nv - 1).XYZ()); break;
        default: aCross = g0 * (S(2, n).XYZ() - S(1, n).XYZ()); break;
      }
      T[s]->SetValue(n, gp_Vec(tp(n).XYZ() - aCross));
    }
  }
  const auto has = [&](const Standard_Integer s) { return !T[s].IsNull(); };
  const auto t   = [&](const Standard_Integer s, const Standard_Integer n) -> const gp_Vec& {
    return T[s]->Value(n);
  };
  // Two tangent corrections meeting at a corner each imply a mixed derivative there, found from
  // the end poles along their own side. The mean is used, so that neither side is preferred when
  // they differ.
  if (has(0) && has(3))
    myCornerTwists[0] = 0.5 * ((t(0, 2) - t(0, 1)) * g0 + (t(3, 2) - t(3, 1)) * g1);
  if (has(0) && has(1))
    myCornerTwists[1] = 0.5 * ((t(0, nu) - t(0, nu - 1)) * G0 + (t(1, 2) - t(1, 1)) * g1);
  if (has(1) && has(2))
    myCornerTwists[2] = 0.5 * ((t(2, nu) - t(2, nu - 1)) * G0 + (t(1, nv) - t(1, nv - 1)) * G1);
  if (has(2) && has(3))
    myCornerTwists[3] = 0.5 * ((t(2, 2) - t(2, 1)) * g0 + (t(3, nv) - t(3, nv - 1)) * G1);

  myCorrectionPoles = new TColgp_HArray2OfPnt(1, nu, 1, nv);
  for (Standard_Integer i = 1; i <= nu; ++i)
  {
    const Standard_Real b1 = myTangentBlendPoles[1]->Value(i), b3 = myTangentBlendPoles[3]->Value(i);
    for (Standard_Integer j = 1; j <= nv; ++j)
    {
      const Standard_Real b0 = myTangentBlendPoles[0]->Value(j), b2 = myTangentBlendPoles[2]->Value(j);
      // The sides carry the signed weights +b0, -b1, -b2 and +b3. A corner term takes off the
      // product of its two weights, as the corner points were taken off in PerformS0, so sides 0
      // and 1 give -(b0)(-b1), a plus sign.
      gp_Vec              V(0.0, 0.0, 0.0);
      if (has(0))
        V += b0 * t(0, i);
      if (has(1))
        V -= b1 * t(1, j);
      if (has(2))
        V -= b2 * t(2, i);
      if (has(3))
        V += b3 * t(3, j);
      if (has(0) && has(3))
        V -= b3 * b0 * myCornerTwists[0];
      if (has(0) && has(1))
        V += b0 * b1 * myCornerTwists[1];
      if (has(1) && has(2))
        V -= b1 * b2 * myCornerTwists[2];
      if (has(2) && has(3))
        V += b2 * b3 * myCornerTwists[3];
      // These poles are displacements stored as points; they become positions only when
      // PerformSurface adds them to the Coons net.
      myCorrectionPoles->SetValue(i, j, gp_Pnt(V.XYZ()));
    }
  }
}

void GeomFill_ConstrainedFilling::PerformSurface()
{
  const TColgp_Array2OfPnt& S0 = myPointPoles->Array2();
  const TColgp_Array2OfPnt& S1 = myCorrectionPoles->Array2();
  // Both nets use the same degrees, knots and multiplicities, so adding pole by pole adds the two
  // surfaces exactly.
  TColgp_Array2OfPnt        aPoles(S0.LowerRow(), S0.UpperRow(), S0.LowerCol(), S0.UpperCol());
  for (Standard_Integer i = S0.LowerRow(); i <= S0.UpperRow(); ++i)
    for (Standard_Integer j = S0.LowerCol(); j <= S0.UpperCol(); ++j)
      aPoles(i, j) = gp_Pnt(S0(i, j).XYZ() + S1(i, j).XYZ());
  mySurface = new Geom_BSplineSurface(aPoles, myMatchedKnots[0]->Array1(), myMatchedKnots[1]->Array1(),
                                      myMatchedMults[0]->Array1(), myMatchedMults[1]->Array1(), myDegrees[0],
                                      myDegrees[1], Standard_False, Standard_False);
}

// Applies changed domains without approximating again. It needs an Init whose approximation
// succeeded in both directions, and raises Standard_Failure otherwise.
void GeomFill_ConstrainedFilling::ReBuild()
{
  if (!myApproxDone)
    throw Standard_Failure("GeomFill_ConstrainedFilling::ReBuild Approx non faite");
  MatchKnots();
  PerformS0();
  PerformS1();
  PerformSurface();
}

// ------------------------------------------------------------------ checks

namespace
{
// The sample k (0..30) along side I of the surface: (u, v) and the boundary
// parameter w.
void sideSample(const Handle(Geom_BSplineSurface)& theS, const Standard_Integer I, const Standard_Integer k,
                Standard_Real& u, Standard_Real& v, Standard_Real& w)
{
  Standard_Real U1, U2, V1, V2;
  theS->Bounds(U1, U2, V1, V2);
  // Indices 0 to 30 cover both ends. One coordinate is then held at the side's edge while the
  // other runs, and w follows the running one, since the surface took its knots from the boundary
  // range.
  const Standard_Real su = U1 + k * (U2 - U1) / 30.0, sv = V1 + k * (V2 - V1) / 30.0;
  switch (I)
  {
    case 0: u = su, v = V1, w = su; break;
    case 1: u = U2, v = sv, w = sv; break;
    case 2: u = su, v = V2, w = su; break;
    default: u = U1, v = sv, w = sv; break;
  }
}

// How far T is from being normal to N, when neither is null.
Standard_Real offNormal(const gp_Vec& N, const gp_Vec& T)
{
  // gp_Vec::Angle raises an exception for a null vector, so such samples report 0 and leave the
  // caller's maximum alone.
  if (N.Magnitude() > 1e-15 && T.Magnitude() > 1e-15)
    return std::fabs(M_PI / 2.0 - N.Angle(T));
  return 0.0;
}
} // namespace

void GeomFill_ConstrainedFilling::CheckCoonsAlgPatch(const Standard_Integer I)
{
  Standard_Real u, v, w;
  for (Standard_Integer k = 0; k <= 30; ++k)
  {
    sideSample(mySurface, I, k, u, v, w);
    (void)myPatch->Bound(I)->Value(w);
    (void)((I % 2) == 0 ? myPatch->D1V(u, v) : myPatch->D1U(u, v));
  }
}

void GeomFill_ConstrainedFilling::CheckTgteField(const Standard_Integer I)
{
  if (myTangentFields[I].IsNull())
    return;
  const Handle(GeomFill_Boundary)& B = myPatch->Bound(I);
  Standard_Real                    aMax = 0.0, s0 = 0.0;
  Standard_Boolean                 aChanges = Standard_False;
  for (Standard_Integer k = 0; k <= 30; ++k)
  {
    const Standard_Real t = k / 30.0;
    const gp_Vec        V = derivative(B, t, Standard_False);
    const gp_Vec        T = myTangentFields[I]->Value(t);
    const gp_Vec        N = B->Norm(t);
    const gp_Vec        W = V.Crossed(N);
    // Where the boundary derivative vanishes (a killed corner) there is no
    // side to be on.
    if (W.Magnitude() > gp::Resolution())
    {
      const Standard_Real s = T.Dot(W.Normalized());
      if (s0 == 0.0)
        s0 = s;
      else if (s0 * s < 0.0)
        aChanges = Standard_True;
    }
    aMax = std::max(aMax, offNormal(N, T));
  }
  // This angle is printed in radians, whereas CheckApprox and CheckResult convert theirs to
  // degrees.
  std::cout << "KAlgo angle max sur bord " << I << " : " << aMax << std::endl;
  if (aChanges)
    std::cout << "sur bord " << I << " le champ tangent change de cote!" << std::endl;
}

void GeomFill_ConstrainedFilling::CheckApprox(const Standard_Integer I)
{
  const Standard_Integer           b = I % 2;
  const Handle(GeomFill_Boundary)& B = myPatch->Bound(I);
  const Standard_Boolean           aTgt = !myTangentFields[I].IsNull();
  Standard_Real                    aDist = 0.0, anAng = 0.0;
  for (Standard_Integer k = 0; k <= 30; ++k)
  {
    const Standard_Real t = k / 30.0;
    gp_Pnt              Pa;
    // Evaluates the matched poles, so the measured distance covers the knot insertion as well as
    // the approximation, but not the surface.
    BSplCLib::D0(t, 0, myDegrees[b], Standard_False, myMatchedBoundaryPoles[I]->Array1(), nullptr,
                 myMatchedKnots[b]->Array1(), &myMatchedMults[b]->Array1(), Pa);
    aDist = std::max(aDist, B->Value(t).Distance(Pa));
    if (aTgt)
    {
      gp_Pnt Ta;
      BSplCLib::D0(t, 0, myDegrees[b], Standard_False, myMatchedTangentPoles[I]->Array1(), nullptr,
                   myMatchedKnots[b]->Array1(), &myMatchedMults[b]->Array1(), Ta);
      // The approximated field ought to stay perpendicular to the boundary normal; its deviation
      // from a right angle is what is recorded.
      anAng = std::max(anAng, offNormal(B->Norm(t), gp_Vec(Ta.XYZ())));
    }
  }
  std::cout << "Controle approx/contrainte sur bord " << I << " : " << std::endl;
  std::cout << "Distance max : " << aDist << std::endl;
  if (aTgt)
    std::cout << "Angle max    : " << anAng * 180.0 / M_PI << " deg" << std::endl;
}

// Measures the finished surface against the boundary, distance first and then the angle between
// normals where there is a tangent field. It needs the surface, so it can run only after a
// successful build.
void GeomFill_ConstrainedFilling::CheckResult(const Standard_Integer I)
{
  const Handle(GeomFill_Boundary)& B    = myPatch->Bound(I);
  const Standard_Boolean           aTgt = !myTangentFields[I].IsNull();
  Standard_Real                    aDist = 0.0, anAng = 0.0, u, v, w;
  for (Standard_Integer k = 0; k <= 30; ++k)
  {
    sideSample(mySurface, I, k, u, v, w);
    const gp_Pnt P = B->Value(w);
    gp_Pnt       S;
    if (!aTgt)
      mySurface->D0(u, v, S);
    else
    {
      const gp_Vec N = B->Norm(w);
      gp_Vec       Su, Sv;
      mySurface->D1(u, v, S, Su, Sv);
      const gp_Vec n = Su.Crossed(Sv);
      // Where the surface degenerates, as along the collapsed side of a triangle, Su and Sv give
      // no normal and the angle is left out.
      if (n.Magnitude() > 1e-15 && N.Magnitude() > 1e-15)
      {
        const Standard_Real a = n.Angle(N);
        // The surface normal may point opposite to the support's, so the smaller of a and pi - a
        // counts: 3.13 is recorded as about 0.012.
        anAng                 = std::max(anAng, std::min(a, std::fabs(M_PI - a)));
      }
    }
    aDist = std::max(aDist, S.Distance(P));
  }
  std::cout << "Controle resultat/contrainte sur bord " << I << " : " << std::endl;
  std::cout << "Distance max : " << aDist << std::endl;
  if (aTgt)
    std::cout << "Angle max    : " << anAng * 180.0 / M_PI << " deg" << std::endl;
}
