/*
 * Serves the points of a walking line, and the tangents an evaluator finds at them, in the scaled
 * and shifted coordinates of the approximation. Points are read straight from the stored line;
 * tangents are asked of the evaluator at the stored parameters of the point. MakeMLBetween merges
 * a stretch of the line with newly solved points and returns an object of the same type and
 * coefficients, so its result is read through the same calls. The methods leave the line itself
 * unchanged.
 */
#include <GeomInt_TheMultiLineOfWLApprox.hxx>

#include <ApproxInt_SvSurfaces.hxx>
#include <IntSurf_LineOn2S.hxx>

#include <cstdio>
#include <vector>

GeomInt_TheMultiLineOfWLApprox::GeomInt_TheMultiLineOfWLApprox(
    const Handle(IntPatch_WLine)& line, const Standard_Address PtrSvSurfaces, const Standard_Integer NbP3d,
    const Standard_Integer NbP2d, const Standard_Real xo, const Standard_Real ax, const Standard_Real yo,
    const Standard_Real ay, const Standard_Real zo, const Standard_Real az, const Standard_Real u1o,
    const Standard_Real a1u, const Standard_Real v1o, const Standard_Real a1v, const Standard_Real u2o,
    const Standard_Real a2u, const Standard_Real v2o, const Standard_Real a2v, const Standard_Boolean P2DOnFirst,
    const Standard_Integer IndMin, const Standard_Integer IndMax)
    : PtrOnmySvSurfaces(PtrSvSurfaces), myLine(line), indicemin(IndMin), indicemax(IndMax), nbp3d(NbP3d),
      nbp2d(NbP2d), p2donfirst(P2DOnFirst), Xo(xo), Ax(ax), Yo(yo), Ay(ay), Zo(zo), Az(az), U1o(u1o), A1u(a1u),
      V1o(v1o), A1v(a1v), U2o(u2o), A2u(a2u), V2o(v2o), A2v(a2v)
{
}

GeomInt_TheMultiLineOfWLApprox::GeomInt_TheMultiLineOfWLApprox(
    const Handle(IntPatch_WLine)& line, const Standard_Integer NbP3d, const Standard_Integer NbP2d,
    const Standard_Real xo, const Standard_Real ax, const Standard_Real yo, const Standard_Real ay,
    const Standard_Real zo, const Standard_Real az, const Standard_Real u1o, const Standard_Real a1u,
    const Standard_Real v1o, const Standard_Real a1v, const Standard_Real u2o, const Standard_Real a2u,
    const Standard_Real v2o, const Standard_Real a2v, const Standard_Boolean P2DOnFirst,
    const Standard_Integer IndMin, const Standard_Integer IndMax)
    : GeomInt_TheMultiLineOfWLApprox(line, nullptr, NbP3d, NbP2d, xo, ax, yo, ay, zo, az, u1o, a1u, v1o, a1v, u2o,
                                     a2u, v2o, a2v, P2DOnFirst, IndMin, IndMax)
{
}

// MPointIndex is the walking line's own index, not one counted from indicemin, and it is not
// compared with the range here. With Ax = 2 and Xo = 1, an X of 3 is given as 7.
void GeomInt_TheMultiLineOfWLApprox::Value(const Standard_Integer MPointIndex, TColgp_Array1OfPnt& tabPt) const
{
  const gp_Pnt& aP = myLine->PointAt(MPointIndex).Value();
  tabPt(1).SetCoord(aP.X() * Ax + Xo, aP.Y() * Ay + Yo, aP.Z() * Az + Zo);
}

void GeomInt_TheMultiLineOfWLApprox::Value(const Standard_Integer MPointIndex, TColgp_Array1OfPnt2d& tabPt2d) const
{
  Standard_Real u1, v1, u2, v2;
  myLine->PointAt(MPointIndex).Parameters(u1, v1, u2, v2);
  // With a single 2D point, p2donfirst decides which surface's parameters go to element 1.
  // Otherwise element 1 is the first surface and element 2 the second.
  if (nbp2d == 1)
  {
    if (p2donfirst)
      tabPt2d(1).SetCoord(u1 * A1u + U1o, v1 * A1v + V1o);
    else
      tabPt2d(1).SetCoord(u2 * A2u + U2o, v2 * A2v + V2o);
    return;
  }
  tabPt2d(1).SetCoord(u1 * A1u + U1o, v1 * A1v + V1o);
  if (tabPt2d.Length() >= 2)
  {
    tabPt2d(2).SetCoord(u2 * A2u + U2o, v2 * A2v + V2o);
  }
}

void GeomInt_TheMultiLineOfWLApprox::Value(const Standard_Integer MPointIndex, TColgp_Array1OfPnt& tabPt,
                                           TColgp_Array1OfPnt2d& tabPt2d) const
{
  Value(MPointIndex, tabPt2d);
  Value(MPointIndex, tabPt);
}

// The offsets drop out because the derivative of scale * c + offset is scale * c'. A false answer
// leaves tabV untouched when there is no evaluator, and sets it to the null vector when the
// evaluator fails.
Standard_Boolean GeomInt_TheMultiLineOfWLApprox::Tangency(const Standard_Integer MPointIndex,
                                                          TColgp_Array1OfVec&    tabV) const
{
  ApproxInt_SvSurfaces* aSv = evaluator();
  if (aSv == nullptr)
  {
    return Standard_False;
  }
  Standard_Real u1, v1, u2, v2;
  myLine->PointAt(MPointIndex).Parameters(u1, v1, u2, v2);
  gp_Vec                 aT;
  const Standard_Boolean isOk = aSv->Tangency(u1, v1, u2, v2, aT);
  if (isOk)
    tabV(1).SetCoord(aT.X() * Ax, aT.Y() * Ay, aT.Z() * Az);
  else
    tabV(1).SetCoord(0.0, 0.0, 0.0);
  return isOk;
}

Standard_Boolean GeomInt_TheMultiLineOfWLApprox::Tangency(const Standard_Integer MPointIndex,
                                                          TColgp_Array1OfVec2d&  tabV2d) const
{
  ApproxInt_SvSurfaces* aSv = evaluator();
  if (aSv == nullptr)
  {
    return Standard_False;
  }
  Standard_Real u1, v1, u2, v2;
  myLine->PointAt(MPointIndex).Parameters(u1, v1, u2, v2);
  gp_Vec2d aT;
  if (nbp2d == 1)
  {
    const Standard_Boolean isOk = p2donfirst ? aSv->TangencyOnSurf1(u1, v1, u2, v2, aT)
                                             : aSv->TangencyOnSurf2(u1, v1, u2, v2, aT);
    if (!isOk)
      tabV2d(1).SetCoord(0.0, 0.0);
    else if (p2donfirst)
      tabV2d(1).SetCoord(aT.X() * A1u, aT.Y() * A1v);
    else
      tabV2d(1).SetCoord(aT.X() * A2u, aT.Y() * A2v);
    return isOk;
  }

  // The second surface is asked only after the first has succeeded; a failure on the first gives
  // null vectors for both.
  const Standard_Boolean hasSecond = tabV2d.Length() >= 2;
  Standard_Boolean       isOk      = aSv->TangencyOnSurf1(u1, v1, u2, v2, aT);
  if (isOk)
  {
    tabV2d(1).SetCoord(aT.X() * A1u, aT.Y() * A1v);
    if (hasSecond)
    {
      isOk = aSv->TangencyOnSurf2(u1, v1, u2, v2, aT) && isOk;
      tabV2d(2).SetCoord(aT.X() * A2u, aT.Y() * A2v);
    }
  }
  else
  {
    tabV2d(1).SetCoord(0.0, 0.0);
    if (hasSecond)
      tabV2d(2).SetCoord(0.0, 0.0);
  }
  return isOk;
}

Standard_Boolean GeomInt_TheMultiLineOfWLApprox::Tangency(const Standard_Integer MPointIndex,
                                                          TColgp_Array1OfVec&    tabV,
                                                          TColgp_Array1OfVec2d&  tabV2d) const
{
  // The 2D form runs first because its false answer also covers the case without an evaluator.
  // Past the early return the evaluator is known to exist, so it is used below without another
  // test.
  Standard_Boolean isOk = Tangency(MPointIndex, tabV2d);
  if (!isOk)
  {
    // Also the answer without an evaluator, which writes nothing.
    if (evaluator() != nullptr)
      tabV(1).SetCoord(0.0, 0.0, 0.0);
    return Standard_False;
  }
  Standard_Real u1, v1, u2, v2;
  myLine->PointAt(MPointIndex).Parameters(u1, v1, u2, v2);
  gp_Vec aT;
  isOk = evaluator()->Tangency(u1, v1, u2, v2, aT) && isOk;
  tabV(1).SetCoord(aT.X() * Ax, aT.Y() * Ay, aT.Z() * Az);
  return isOk;
}

// The range 1..1 makes FirstPoint equal LastPoint, the sign of failure callers look for. The line
// holds no point, so index 1 must not be read.
GeomInt_TheMultiLineOfWLApprox GeomInt_TheMultiLineOfWLApprox::emptyLike() const
{
  Handle(IntSurf_LineOn2S) aPts  = new IntSurf_LineOn2S();
  Handle(IntPatch_WLine)   aLine = new IntPatch_WLine(aPts, Standard_False);
  return GeomInt_TheMultiLineOfWLApprox(aLine, nullptr, nbp3d, nbp2d, Xo, Ax, Yo, Ay, Zo, Az, U1o, A1u, V1o, A1v,
                                        U2o, A2u, V2o, A2v, p2donfirst, 1, 1);
}

GeomInt_TheMultiLineOfWLApprox GeomInt_TheMultiLineOfWLApprox::MakeMLBetween(
    const Standard_Integer Low, const Standard_Integer High, const Standard_Integer NbPointsToInsert) const
{
  ApproxInt_SvSurfaces* aSv = evaluator();
  if (aSv == nullptr || High <= Low)
  {
    return emptyLike();
  }

  // For Low = 3, High = 7 and 2 points asked, there are 4 intervals, so 4 points are to be added
  // and 9 wanted in all. High > Low makes aWanted at least 3, hence the division for ds is never
  // by zero.
  const Standard_Integer aNbInt  = High - Low;
  const Standard_Integer aNbAdd  = std::max(NbPointsToInsert, aNbInt);
  const Standard_Integer aWanted = aNbInt + aNbAdd + 1;

  // Chord abscissae of the points Low..High, numbered from 0.
  std::vector<Standard_Real> aS(static_cast<size_t>(aNbInt + 1), 0.0);
  for (Standard_Integer i = Low + 1; i <= High; ++i)
  {
    aS[static_cast<size_t>(i - Low)] =
        aS[static_cast<size_t>(i - Low - 1)] + myLine->PointAt(i - 1).Value().Distance(myLine->PointAt(i).Value());
  }
  const Standard_Real aLength = aS.back();
  // Points that all coincide give length 0 and leave no room for new ones; the negated test
  // refuses a NaN length as well.
  if (!(aLength > 0.0))
  {
    return emptyLike();
  }
  auto S = [&](const Standard_Integer i) { return aS[static_cast<size_t>(i - Low)]; };

  // Over a length of 8 with 9 points wanted, ds is 1 and a new point must stay more than 0.3 away
  // from the old points around it.
  const Standard_Real ds    = aLength / (aWanted - 1);
  const Standard_Real dsmin = 0.3 * ds;

  Handle(IntSurf_LineOn2S) aPts = new IntSurf_LineOn2S();
  Standard_Integer         j    = Low;
  // Tells whether point j is already in aPts. The points before j are all there, so each old point
  // is copied once and in order, even when several new points fall in the same interval.
  Standard_Boolean         isJCopied = Standard_False;
  Standard_Real            s         = ds;
  while (s < aLength && j <= High - 1)
  {
    // Moves j to the interval that contains s, copying on the way the old points that s has
    // passed.
    while (s >= S(j + 1))
    {
      if (!isJCopied)
        aPts->Add(myLine->PointAt(j));
      isJCopied = Standard_False;
      ++j;
      if (j == High)
        break;
    }
    if (j == High)
      break;
    if (!isJCopied)
      aPts->Add(myLine->PointAt(j));
    isJCopied = Standard_True;

    const Standard_Real a = s - S(j), b = S(j + 1) - s;
    if (a > dsmin && b > dsmin)
    {
      Standard_Real u1j, v1j, u2j, v2j, u1k, v1k, u2k, v2k;
      myLine->PointAt(j).Parameters(u1j, v1j, u2j, v2j);
      myLine->PointAt(j + 1).Parameters(u1k, v1k, u2k, v2k);
      // Each end is weighted by the distance to the other one: with a = 0.25 and b = 0.75 the
      // guess is 0.75 of point j and 0.25 of point j + 1. Compute then refines it, and the new
      // point is stored with the refined parameters.
      const Standard_Real w  = a + b;
      Standard_Real       u1 = (u1j * b + u1k * a) / w, v1 = (v1j * b + v1k * a) / w;
      Standard_Real       u2 = (u2j * b + u2k * a) / w, v2 = (v2j * b + v2k * a) / w;
      gp_Pnt              aP;
      gp_Vec              aT;
      gp_Vec2d            aT1, aT2;
      if (aSv->Compute(u1, v1, u2, v2, aP, aT, aT1, aT2))
      {
        IntSurf_PntOn2S aNew;
        aNew.SetValue(aP, u1, v1, u2, v2);
        aPts->Add(aNew);
      }
    }
    else
    {
      // Together with the addition of ds below, this advances s by dsmin only. With ds = 1 and an
      // old point at 2, s = 1.9 is too close and so is 2.2; 2.5 is the next try. Since s still
      // grows on every pass, the loop ends.
      s -= ds - dsmin;
    }
    s += ds;
  }
  // The points of the line not reached by the abscissae are kept.
  for (Standard_Integer k = isJCopied ? j + 1 : j; k < High; ++k)
  {
    aPts->Add(myLine->PointAt(k));
  }
  aPts->Add(myLine->PointAt(High));

  // Fold test in both parameter planes: each point close to the straight
  // continuation of the two before it.
  const Standard_Integer aNb    = aPts->NbPoints();
  Standard_Boolean       isFold = aNb < 2;
  if (!isFold)
  {
    Standard_Real ua1, va1, ua2, va2, ub1, vb1, ub2, vb2;
    aPts->Value(1).Parameters(ua1, va1, ua2, va2);
    aPts->Value(2).Parameters(ub1, vb1, ub2, vb2);
    gp_Pnt2d A1(ua1, va1), B1(ub1, vb1), A2(ua2, va2), B2(ub2, vb2);
    for (Standard_Integer k = 3; k <= aNb && !isFold; ++k)
    {
      Standard_Real uc1, vc1, uc2, vc2;
      aPts->Value(k).Parameters(uc1, vc1, uc2, vc2);
      const gp_Pnt2d C1(uc1, vc1), C2(uc2, vc2);
      // The expected point is B plus the step from A to B, and the limit is half that step. From 0
      // to 1 the next point is expected at 2 and accepted from 0.5 to below or at 1.5 steps off
      // only along that reach, so 0.5 is a fold. Steps that suddenly shrink or grow by more than
      // half are refused too, as is any move after a null step.
      const gp_Vec2d d1(A1, B1), d2(A2, B2);
      if (C1.SquareDistance(B1.Translated(d1)) > 0.25 * d1.SquareMagnitude()
          || C2.SquareDistance(B2.Translated(d2)) > 0.25 * d2.SquareMagnitude())
      {
        isFold = Standard_True;
      }
      A1 = B1;
      B1 = C1;
      A2 = B2;
      B2 = C2;
    }
  }
  // The count falls short when Compute failed or when abscissae were skipped near old points.
  if (isFold || aNb < aWanted)
  {
    return emptyLike();
  }
  Handle(IntPatch_WLine) aLine = new IntPatch_WLine(aPts, Standard_False);
  // The evaluator is handed on only when the stretch had more than 10 intervals. From 1..11 the
  // result has none, so its WhatStatus is Approx_NoPointsAdded and it cannot be made denser again;
  // from 1..12 it can.
  return GeomInt_TheMultiLineOfWLApprox(aLine, aNbInt > 10 ? PtrOnmySvSurfaces : nullptr, nbp3d, nbp2d, Xo, Ax, Yo,
                                        Ay, Zo, Az, U1o, A1u, V1o, A1v, U2o, A2u, V2o, A2v, p2donfirst, 1, aNb);
}

void GeomInt_TheMultiLineOfWLApprox::Dump() const
{
  TColgp_Array1OfPnt   aP3(1, 1);
  TColgp_Array1OfPnt2d aP2(1, 2);
  // Preset because Value leaves element 2 untouched when nbp2d is 1.
  aP2(1).SetCoord(0.0, 0.0);
  aP2(2).SetCoord(0.0, 0.0);
  for (Standard_Integer i = indicemin; i <= indicemax; ++i)
  {
    Value(i, aP3, aP2);
    std::printf("%4d  [%+10.20f %+10.20f %+10.20f]  [%+10.20f %+10.20f]  [%+10.20f %+10.20f]\n", i, aP3(1).X(),
                aP3(1).Y(), aP3(1).Z(), aP2(1).X(), aP2(1).Y(), aP2(2).X(), aP2(2).Y());
  }
}
