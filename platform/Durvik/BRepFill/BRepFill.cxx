#include <BRepFill.hxx>

#include <BRepLib_QuadFace.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp.hxx>

#include <vector>

namespace
{
const Standard_Real THE_KNOT_TOL = 1.0e-12;

// The degree-1 B-spline from theA to theB over [theT0, theT1].
template <class Curve, class Array, class Pnt>
Standard_Handle<Curve> segment(const Pnt& theA, const Pnt& theB, const Standard_Real theT0, const Standard_Real theT1)
{
  Array aPoles(1, 2);
  aPoles(1) = theA;
  aPoles(2) = theB;
  TColStd_Array1OfReal aKnots(1, 2);
  aKnots(1) = theT0;
  aKnots(2) = theT1;
  TColStd_Array1OfInteger aMults(1, 2);
  aMults.Init(2);
  return new Curve(aPoles, aKnots, aMults, 1);
}

// theE's curve in theE's sense as a B-spline over [0, 1], or null.
Handle(Geom_BSplineCurve) unitBSpline(const TopoDS_Edge& theE)
{
  Standard_Real      aFirst = 0.0, aLast = 0.0;
  Handle(Geom_Curve) aC     = BRep_Tool::Curve(theE, aFirst, aLast);
  if (aC.IsNull() || !(aFirst < aLast) || Precision::IsInfinite(aFirst) || Precision::IsInfinite(aLast))
    return Handle(Geom_BSplineCurve)();
  while (Handle(Geom_TrimmedCurve) aT = Handle(Geom_TrimmedCurve)::DownCast(aC))
    aC = aT->BasisCurve();
  Handle(Geom_BSplineCurve) aB;
  if (Handle(Geom_Line)::DownCast(aC))
    aB = segment<Geom_BSplineCurve, TColgp_Array1OfPnt>(aC->Value(aFirst), aC->Value(aLast), aFirst, aLast);
  else if (Handle(Geom_BezierCurve) aBez = Handle(Geom_BezierCurve)::DownCast(aC))
  {
    TColStd_Array1OfReal aKnots(1, 2);
    aKnots(1) = 0.0;
    aKnots(2) = 1.0;
    TColStd_Array1OfInteger aMults(1, 2);
    aMults.Init(aBez->Degree() + 1);
    TColStd_Array1OfReal aWeights(1, aBez->NbPoles());
    aBez->Weights(aWeights);
    aB = new Geom_BSplineCurve(aBez->Poles(), aWeights, aKnots, aMults, aBez->Degree());
  }
  else if (Handle(Geom_BSplineCurve) aSpline = Handle(Geom_BSplineCurve)::DownCast(aC))
    aB = Handle(Geom_BSplineCurve)::DownCast(aSpline->Copy());
  else
    return aB;
  if (aB->FirstParameter() != aFirst || aB->LastParameter() != aLast)
    aB->Segment(aFirst, aLast);
  TColStd_Array1OfReal aKnots(1, aB->NbKnots());
  aB->Knots(aKnots);
  for (Standard_Integer i = 1; i <= aKnots.Length(); ++i)
    aKnots(i) = (aKnots(i) - aFirst) / (aLast - aFirst);
  aKnots(1)              = 0.0;
  aKnots(aKnots.Length()) = 1.0;
  aB->SetKnots(aKnots);
  if (theE.Orientation() == TopAbs_REVERSED)
    aB->Reverse();
  return aB;
}

// Gives theTo every knot of theFrom with at least its multiplicity.
void insertKnotsOf(const Handle(Geom_BSplineCurve)& theFrom, const Handle(Geom_BSplineCurve)& theTo)
{
  theTo->InsertKnots(theFrom->Knots(), theFrom->Multiplicities(), THE_KNOT_TOL, Standard_False);
}

// The ruled B-spline surface between two curves on [0, 1].
Handle(Geom_Surface) ruledSurface(const Handle(Geom_BSplineCurve)& theC1, const Handle(Geom_BSplineCurve)& theC2)
{
  const Standard_Integer aDeg = Max(theC1->Degree(), theC2->Degree());
  theC1->IncreaseDegree(aDeg);
  theC2->IncreaseDegree(aDeg);
  insertKnotsOf(theC1, theC2);
  insertKnotsOf(theC2, theC1);
  const Standard_Integer aNb = theC1->NbPoles();
  TColgp_Array2OfPnt     aPoles(1, aNb, 1, 2);
  TColStd_Array2OfReal   aWeights(1, aNb, 1, 2);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    aPoles(i, 1)   = theC1->Pole(i);
    aPoles(i, 2)   = theC2->Pole(i);
    aWeights(i, 1) = theC1->Weight(i);
    aWeights(i, 2) = theC2->Weight(i);
  }
  TColStd_Array1OfReal aVKnots(1, 2);
  aVKnots(1) = 0.0;
  aVKnots(2) = 1.0;
  TColStd_Array1OfInteger aVMults(1, 2);
  aVMults.Init(2);
  if (theC1->IsRational() || theC2->IsRational())
    return new Geom_BSplineSurface(aPoles, aWeights, theC1->Knots(), aVKnots, theC1->Multiplicities(), aVMults,
                                   aDeg, 1);
  return new Geom_BSplineSurface(aPoles, theC1->Knots(), aVKnots, theC1->Multiplicities(), aVMults, aDeg, 1);
}

// The ruling from theA (on the first edge) to theB (on the second), over [0, 1].
TopoDS_Edge ruling(const TopoDS_Vertex& theA, const TopoDS_Vertex& theB)
{
  BRep_Builder  aB;
  TopoDS_Edge   anE;
  const gp_Pnt  aP = BRep_Tool::Pnt(theA), aQ = BRep_Tool::Pnt(theB);
  const Standard_Real aTol = Max(BRep_Tool::Tolerance(theA), BRep_Tool::Tolerance(theB));
  aB.MakeEdge(anE);
  if (aP.Distance(aQ) <= Max(aTol, Precision::Confusion()))
    aB.Degenerated(anE, Standard_True);
  else
    aB.UpdateEdge(anE, segment<Geom_BSplineCurve, TColgp_Array1OfPnt>(aP, aQ, 0.0, 1.0), aTol);
  aB.Range(anE, 0.0, 1.0);
  aB.Add(anE, theA.Oriented(TopAbs_FORWARD));
  aB.Add(anE, theB.Oriented(TopAbs_REVERSED));
  return anE;
}

// The parameter curve of theE at height theV: u runs from 0 to 1 along
// theE's sense, in the parameter of theE's own curve.
Handle(Geom2d_Curve) boundaryCurve(const TopoDS_Edge& theE, const Standard_Real theV)
{
  Standard_Real aFirst = 0.0, aLast = 0.0;
  BRep_Tool::Range(theE, aFirst, aLast);
  const Standard_Boolean isForward = theE.Orientation() != TopAbs_REVERSED;
  return segment<Geom2d_BSplineCurve, TColgp_Array1OfPnt2d>(gp_Pnt2d(isForward ? 0.0 : 1.0, theV),
                                                            gp_Pnt2d(isForward ? 1.0 : 0.0, theV), aFirst, aLast);
}

// The ruled face between theE1 and theE2 whose rulings, when given, are
// theLeft (u = 0) and theRight (u = 1); the rulings made are handed back.
TopoDS_Face ruledFace(const TopoDS_Edge& theE1, const TopoDS_Edge& theE2, TopoDS_Edge& theLeft, TopoDS_Edge& theRight)
{
  const Handle(Geom_BSplineCurve) aC1 = unitBSpline(theE1);
  const Handle(Geom_BSplineCurve) aC2 = unitBSpline(theE2);
  if (aC1.IsNull() || aC2.IsNull())
    return TopoDS_Face();
  TopoDS_Vertex aS1, anE1, aS2, anE2; // start and end of each edge, in its sense
  TopExp::Vertices(theE1, aS1, anE1, Standard_True);
  TopExp::Vertices(theE2, aS2, anE2, Standard_True);
  if (aS1.IsNull() || anE1.IsNull() || aS2.IsNull() || anE2.IsNull())
    return TopoDS_Face();
  if (theLeft.IsNull())
    theLeft = ruling(aS1, aS2);
  if (theRight.IsNull())
    theRight = (aS1.IsSame(anE1) && aS2.IsSame(anE2)) ? theLeft : ruling(anE1, anE2);
  using Side = BRepLib_QuadFace::Side;
  return BRepLib_QuadFace::Make(ruledSurface(aC1, aC2), Side{theE1, boundaryCurve(theE1, 0.0)},
                                Side{theRight, BRepLib_QuadFace::ULine(1.0)}, Side{theE2, boundaryCurve(theE2, 1.0)},
                                Side{theLeft, BRepLib_QuadFace::ULine(0.0)}, Precision::Confusion());
}

std::vector<TopoDS_Edge> edgesOf(const TopoDS_Wire& theW)
{
  std::vector<TopoDS_Edge> anEdges;
  for (BRepTools_WireExplorer anEx(theW); anEx.More(); anEx.Next())
    anEdges.push_back(anEx.Current());
  return anEdges;
}
} // namespace

TopoDS_Face BRepFill::Face(const TopoDS_Edge& theE1, const TopoDS_Edge& theE2)
{
  TopoDS_Edge aLeft, aRight;
  return ruledFace(theE1, theE2, aLeft, aRight);
}

TopoDS_Shell BRepFill::Shell(const TopoDS_Wire& theW1, const TopoDS_Wire& theW2)
{
  const std::vector<TopoDS_Edge> anEdges1 = edgesOf(theW1), anEdges2 = edgesOf(theW2);
  if (anEdges1.empty() || anEdges1.size() != anEdges2.size())
    return TopoDS_Shell();
  // Both wires closed: the last face ends on the first face's ruling.
  TopoDS_Vertex aF1, aL1, aF2, aL2;
  TopExp::Vertices(anEdges1.front(), aF1, aL1, Standard_True);
  TopExp::Vertices(anEdges2.front(), aF2, aL2, Standard_True);
  TopoDS_Vertex aLast1, aLast2, aDummy;
  TopExp::Vertices(anEdges1.back(), aDummy, aLast1, Standard_True);
  TopExp::Vertices(anEdges2.back(), aDummy, aLast2, Standard_True);
  const Standard_Boolean isClosed = aF1.IsSame(aLast1) && aF2.IsSame(aLast2);

  BRep_Builder aB;
  TopoDS_Shell aShell;
  aB.MakeShell(aShell);
  TopoDS_Edge aFirstLeft, aLeft;
  for (std::size_t i = 0; i < anEdges1.size(); ++i)
  {
    TopoDS_Edge aRight;
    if (isClosed && i + 1 == anEdges1.size() && anEdges1.size() > 1)
      aRight = aFirstLeft;
    const TopoDS_Face aF = ruledFace(anEdges1[i], anEdges2[i], aLeft, aRight);
    if (aF.IsNull())
      return TopoDS_Shell();
    if (i == 0)
      aFirstLeft = aLeft;
    aB.Add(aShell, aF);
    aLeft = aRight;
  }
  return aShell;
}
