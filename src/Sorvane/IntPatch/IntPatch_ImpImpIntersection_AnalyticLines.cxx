/*
 * Turns the isolated points and curves of a finished quadric intersection into the caller's point
 * and line sequences. Convert passes each curve, or each piece of it when a cone to split at is
 * given, to AddCurve, which takes crossing types from a sample inside the domain, settles both
 * ends through AddCurveEndVertices and then appends the line. The line sequence is shared state:
 * ends are matched against the lines appended so far, so vertices of those lines may change while
 * a new one is built.
 */
#include <IntPatch_ImpImpIntersection_AnalyticLines.hxx>

#include <IntAna_ListOfCurve.hxx>
#include <IntPatch_ImpImpIntersection_Frame.hxx>
#include <IntPatch_ImpImpIntersection_QuadricPairs.hxx>

namespace
{
typedef IntPatch_ImpImpIntersection_Frame Frame;

// Sample points of the crossing types: each lies this share of the
// remaining way from the previous one towards the start of the domain.
const Standard_Real THE_SAMPLE_WEIGHT   = 1.123;
// Weight plus one, which makes each sample a weighted mean of U1 and the previous sample; change
// both constants together.
const Standard_Real THE_SAMPLE_DIVISOR  = 2.123;
const Standard_Integer THE_NB_SAMPLES   = 5;
const Standard_Real THE_TINY_DERIVATIVE = 1e-14; // squared magnitude

IntPatch_Point endVertex(const IntSurf_Quadric& theQ1, const IntSurf_Quadric& theQ2, const gp_Pnt& theP,
                         const Standard_Real theU, const Standard_Real theTol)
{
  IntPatch_Point aV = Frame::MakePoint(theQ1, theQ2, theP, theTol, Standard_False);
  aV.SetLineParameter(theU);
  return aV;
}

// Vertex theV at parameter theU becomes the first (or last) vertex of theL.
void addEnd(const Handle(IntPatch_ALine)& theL, IntPatch_Point theV, const Standard_Real theU,
            const Standard_Boolean theFirst)
{
  theV.SetLineParameter(theU);
  theL->AddVertex(theV);
  // The count just after AddVertex serves as the index of the new vertex, so the vertex is added
  // before the end is set.
  if (theFirst)
    theL->SetFirstVertex(theL->VertexCount());
  else
    theL->SetLastVertex(theL->VertexCount());
}
} // namespace

// The distance to U1 is divided by 2.123 at each step: on [0, 1] samples 1 to 3 are about 0.471,
// 0.222 and 0.105. I = 0 gives U2 itself.
Standard_Real IntPatch_ImpImpIntersection_AnalyticLines::SampleParameter(const Standard_Real U1, const Standard_Real U2,
                                                                        const Standard_Integer I)
{
  Standard_Real s = U2;
  for (Standard_Integer k = 0; k < I; ++k)
    s = (THE_SAMPLE_WEIGHT * U1 + s) / THE_SAMPLE_DIVISOR;
  return s;
}

void IntPatch_ImpImpIntersection_AnalyticLines::AddCurveEndVertices(
    const Handle(IntPatch_ALine)& L, IntPatch_SequenceOfLine& Lines, const IntSurf_Quadric& Quad1,
    const IntSurf_Quadric& Quad2, Standard_Boolean& FirstDone, const gp_Pnt& Pf, const Standard_Real U1,
    Standard_Boolean& LastDone, const gp_Pnt& Pl, const Standard_Real U2, Standard_Boolean& Multpoint,
    const Standard_Real TolTang)
{
  // An earlier line's vertex at the end point is shared: it becomes multiple
  // there and is copied onto the new line with the new line's parameter.
  for (Standard_Integer i = 1; i <= Lines.Length() && !(FirstDone && LastDone); ++i)
  {
    Handle(IntPatch_ALine) anOther = Handle(IntPatch_ALine)::DownCast(Lines.Value(i));
    if (anOther.IsNull())
      continue;
    for (Standard_Integer j = 1; j <= anOther->VertexCount() && !(FirstDone && LastDone); ++j)
    {
      for (int anEnd = 0; anEnd < 2; ++anEnd)
      {
        const Standard_Boolean isFirst = anEnd == 0;
        Standard_Boolean&      aDone   = isFirst ? FirstDone : LastDone;
        const gp_Pnt&          aP      = isFirst ? Pf : Pl;
        // Read again for each end: when both ends of a closed curve match this vertex, the second
        // pass sees the multiple mark set by the first and does not replace it again.
        IntPatch_Point         aW      = anOther->VertexAt(j);
        if (aDone || aP.Distance(aW.Point3d()) > TolTang)
          continue;
        if (!aW.IsMultiplePoint())
        {
          Multpoint = Standard_True;
          aW.SetMultiplePoint(Standard_True);
          anOther->Replace(j, aW);
        }
        addEnd(L, aW, isFirst ? U1 : U2, isFirst);
        aDone = Standard_True;
      }
    }
  }

  // No end was matched or waived. If Pf and Pl coincide as well, the curve closes on itself and
  // one point is stored twice, at U1 and at U2, both times marked multiple.
  if (!FirstDone && !LastDone)
  {
    IntPatch_Point aW = endVertex(Quad1, Quad2, Pf, U1, TolTang);
    if (Pf.Distance(Pl) <= TolTang)
    {
      aW.SetMultiplePoint(Standard_True);
      Multpoint = Standard_True;
      addEnd(L, aW, U1, Standard_True);
      addEnd(L, aW, U2, Standard_False);
    }
    else
    {
      addEnd(L, aW, U1, Standard_True);
      addEnd(L, endVertex(Quad1, Quad2, Pl, U2, TolTang), U2, Standard_False);
    }
  }
  else if (!FirstDone)
    addEnd(L, endVertex(Quad1, Quad2, Pf, U1, TolTang), U1, Standard_True);
  else if (!LastDone)
    addEnd(L, endVertex(Quad1, Quad2, Pl, U2, TolTang), U2, Standard_False);
  FirstDone = LastDone = Standard_True;
}

void IntPatch_ImpImpIntersection_AnalyticLines::AddCurve(const IntAna_Curve& C, const IntSurf_Quadric& Quad1,
                                                         const IntSurf_Quadric& Quad2, const Standard_Real TolTang,
                                                         const Options& Opts, Standard_Boolean& Multpoint,
                                                         IntPatch_SequenceOfLine& Lines)
{
  IntAna_Curve  aC = C;
  Standard_Real u1 = 0.0, u2 = 0.0;
  aC.Domain(u1, u2);

  gp_Pnt           aPf, aPl;
  // With OpenEnds an open end starts out as done. Its point is not evaluated, and the default aPf
  // or aPl is not compared with anything, since only ends not yet done are looked at.
  Standard_Boolean aFirstDone = Opts.OpenEnds && aC.IsFirstOpen();
  Standard_Boolean aLastDone  = Opts.OpenEnds && aC.IsLastOpen();
  if (!aFirstDone)
    aPf = aC.Value(u1);
  if (!aLastDone)
    aPl = aC.Value(u2);

  Handle(IntPatch_ALine) aL;
  // Stops at the first sample that yields a line. On [0, 6.2832] the first try is at about 2.9596.
  for (Standard_Integer i = 1; i <= THE_NB_SAMPLES && aL.IsNull(); ++i)
  {
    gp_Pnt aP;
    gp_Vec aT;
    if (!aC.D1u(SampleParameter(u1, u2, i), aP, aT))
      continue;
    if (Opts.RejectTinyDerivative && aT.SquareMagnitude() < THE_TINY_DERIVATIVE)
      continue;
    IntSurf_TypeTrans aT1, aT2;
    Frame::CrossingTypes(Quad1, Quad2, aP, aT, Opts.Threshold, aT1, aT2);
    aL = new IntPatch_ALine(aC, Standard_False, aT1, aT2);
  }
  // No sample was usable: the curve is still kept, as a line without crossing types.
  if (aL.IsNull())
    aL = new IntPatch_ALine(aC, Standard_False);

  // The line is appended only after its ends are set, so the search for shared vertices does not
  // run over the line itself.
  AddCurveEndVertices(aL, Lines, Quad1, Quad2, aFirstDone, aPf, u1, aLastDone, aPl, u2, Multpoint, TolTang);
  Lines.Append(aL);
}

Standard_Boolean IntPatch_ImpImpIntersection_AnalyticLines::Convert(
    const IntAna_IntQuadQuad& Q, const IntSurf_Quadric& Quad1, const IntSurf_Quadric& Quad2,
    const Standard_Real TolTang, const Options& Opts, Standard_Boolean& Empty, Standard_Boolean& Multpoint,
    IntPatch_SequenceOfLine& Lines, IntPatch_SequenceOfPoint& Points)
{
  if (!Q.IsDone())
    return Standard_False;
  const Standard_Integer aNbPnt = Q.NbPoints();
  const Standard_Integer aNbCrv = Q.NbCurves();
  // Empty and Multpoint are only ever raised, not cleared, so the caller has to initialise both.
  if (aNbPnt == 0 && aNbCrv == 0)
    Empty = Standard_True;
  for (Standard_Integer i = 1; i <= aNbPnt; ++i)
    Frame::AppendPoint(Quad1, Quad2, Q.Point(i), TolTang, Standard_True, Points);

  IntAna_ListOfCurve aPieces;
  for (Standard_Integer i = 1; i <= aNbCrv; ++i)
  {
    if (Opts.SplitCone == nullptr)
    {
      AddCurve(Q.Curve(i), Quad1, Quad2, TolTang, Opts, Multpoint, Lines);
      continue;
    }
    IntPatch_ImpImpIntersection_QuadricPairs::SplitCurveAtApex(*Opts.SplitCone, Q.Curve(i), 10.0 * TolTang,
                                                               aPieces);
    // Pieces are added one after another, so a later piece can share the vertex an earlier one
    // left at their common end.
    for (IntAna_ListIteratorOfListOfCurve anIt(aPieces); anIt.More(); anIt.Next())
      AddCurve(anIt.Value(), Quad1, Quad2, TolTang, Opts, Multpoint, Lines);
  }
  return Standard_True;
}
