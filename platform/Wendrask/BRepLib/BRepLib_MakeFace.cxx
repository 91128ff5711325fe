/*
 * Builds faces from another face, from a surface whole or cut to a parameter rectangle, or from a
 * plane and a wire. The constructors on a face or a surface go through the Init() methods, and a
 * finite rectangle goes on to BoundsBuilder, which makes the edges and vertices and leaves their
 * assembly to BRepLib_QuadFace. Add() then puts further wires on the face held. Each path sets the
 * done flag only once its face is complete, and Face() raises without it.
 */
#include <BRepLib_MakeFace.hxx>

#include <BRepGProp.hxx>
#include <BRepLib_QuadFace.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TFace.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <vector>

namespace
{
// Samples taken across an iso-curve or along a bound to tell closure and
// degeneracy.
const Standard_Integer THE_NB_PROBES = 5;

gp_Pnt value(const Handle(Geom_Surface)& theS, const Standard_Real theU, const Standard_Real theV)
{
  return theS->Value(theU, theV);
}

// S(u0, v) = S(u1, v) along the whole v range (or the same with u and v
// exchanged when theAlongU is false).
Standard_Boolean closesUp(const Handle(Geom_Surface)& theS, const Standard_Boolean theInU, const Standard_Real theA0,
                          const Standard_Real theA1, const Standard_Real theB0, const Standard_Real theB1,
                          const Standard_Real theTol)
{
  for (Standard_Integer i = 0; i < THE_NB_PROBES; ++i)
  {
    // Both ends are sampled: a range of [0, 8] is tried at 0, 2, 4, 6 and 8.
    const Standard_Real aB = theB0 + (theB1 - theB0) * i / (THE_NB_PROBES - 1);
    const gp_Pnt aP0 = theInU ? value(theS, theA0, aB) : value(theS, aB, theA0);
    const gp_Pnt aP1 = theInU ? value(theS, theA1, aB) : value(theS, aB, theA1);
    if (aP0.Distance(aP1) > theTol)
      return Standard_False;
  }
  return Standard_True;
}

// The iso-curve at theA (a U iso when theIsU) shrinks to a point over [theB0, theB1].
Standard_Boolean shrinks(const Handle(Geom_Surface)& theS, const Standard_Boolean theIsU, const Standard_Real theA,
                         const Standard_Real theB0, const Standard_Real theB1, const Standard_Real theTol)
{
  // Each sample is compared with the first point, not just the last one, so that a closed
  // iso-curve is not taken for a point: on a circle of radius 5 the second sample, a quarter turn
  // on, is already about 7.07 away.
  const gp_Pnt aP0 = theIsU ? value(theS, theA, theB0) : value(theS, theB0, theA);
  for (Standard_Integer i = 1; i < THE_NB_PROBES; ++i)
  {
    const Standard_Real aB = theB0 + (theB1 - theB0) * i / (THE_NB_PROBES - 1);
    if (aP0.Distance(theIsU ? value(theS, theA, aB) : value(theS, aB, theA)) > theTol)
      return Standard_False;
  }
  return Standard_True;
}

// Builds the four bounds of a face on [u0, u1] x [v0, v1].
struct BoundsBuilder
{
  BRep_Builder                 B;
  Handle(Geom_Surface)         S;
  Standard_Real                U0, U1, V0, V1, Tol;
  // Shared by the four sides, so that sides meeting at a corner get the same vertex and the bounds
  // are connected by topology, not just by position.
  std::vector<TopoDS_Vertex>   Vertices;

  TopoDS_Vertex vertexAt(const gp_Pnt& theP)
  {
    // The first vertex within Tol is taken. On a whole sphere the four corners fall on the two
    // poles, so two vertices are made, and each collapsed side starts and ends at the same one.
    for (const TopoDS_Vertex& aV : Vertices)
      if (BRep_Tool::Pnt(aV).Distance(theP) <= Tol)
        return aV;
    TopoDS_Vertex aV;
    B.MakeVertex(aV, theP, Tol);
    Vertices.push_back(aV);
    return aV;
  }

  // The edge on the iso-curve at theA (a U iso when theIsU) over
  // [theB0, theB1], between the vertices at its ends; its parameter curves
  // are set by the caller.
  TopoDS_Edge isoEdge(const Standard_Boolean theIsU, const Standard_Real theA, const Standard_Real theB0,
                      const Standard_Real theB1)
  {
    const gp_Pnt        aP0 = theIsU ? value(S, theA, theB0) : value(S, theB0, theA);
    const gp_Pnt        aP1 = theIsU ? value(S, theA, theB1) : value(S, theB1, theA);
    const TopoDS_Vertex aV0 = vertexAt(aP0);
    const TopoDS_Vertex aV1 = vertexAt(aP1);
    TopoDS_Edge         anE;
    B.MakeEdge(anE);
    // A side that shrinks to a point gets no 3D curve, but keeps its range and vertices so that
    // the bounds still close in parameter space.
    if (shrinks(S, theIsU, theA, theB0, theB1, Tol))
      B.Degenerated(anE, Standard_True);
    else
      B.UpdateEdge(anE, theIsU ? S->UIso(theA) : S->VIso(theA), Tol);
    B.Range(anE, theB0, theB1);
    B.UpdateEdge(anE, Tol);
    B.Add(anE, aV0.Oriented(TopAbs_FORWARD));
    B.Add(anE, aV1.Oriented(TopAbs_REVERSED));
    return anE;
  }

  // The face on the rectangle, built side by side.
  TopoDS_Face build()
  {
    const Standard_Boolean isUClosed = closesUp(S, Standard_True, U0, U1, V0, V1, Tol);
    const Standard_Boolean isVClosed = closesUp(S, Standard_False, V0, V1, U0, U1, Tol);
    using Side                       = BRepLib_QuadFace::Side;
    // The bottom and right sides are made first because the top and left may reuse them. On a
    // cylinder closed in u the left side is the right one's edge, a seam, and only its line
    // differs, at U0 instead of U1. A second edge there would leave the face open along the seam.
    const Side aBottom{isoEdge(Standard_False, V0, U0, U1), BRepLib_QuadFace::VLine(V0)};
    const Side aRight{isoEdge(Standard_True, U1, V0, V1), BRepLib_QuadFace::ULine(U1)};
    const Side aTop{isVClosed ? aBottom.Edge : isoEdge(Standard_False, V1, U0, U1), BRepLib_QuadFace::VLine(V1)};
    const Side aLeft{isUClosed ? aRight.Edge : isoEdge(Standard_True, U0, V0, V1), BRepLib_QuadFace::ULine(U0)};
    return BRepLib_QuadFace::Make(S, aBottom, aRight, aTop, aLeft, Precision::Confusion());
  }
};
} // namespace

BRepLib_MakeFace::BRepLib_MakeFace(const TopoDS_Face& theF) : myIsDone(Standard_False)
{
  Init(theF);
}

BRepLib_MakeFace::BRepLib_MakeFace(const Handle(Geom_Surface)& theS, const Standard_Real theTolDegen)
    : myIsDone(Standard_False)
{
  Init(theS, Standard_True, theTolDegen);
}

BRepLib_MakeFace::BRepLib_MakeFace(const Handle(Geom_Surface)& theS, const Standard_Real theU0,
                                   const Standard_Real theU1, const Standard_Real theV0, const Standard_Real theV1,
                                   const Standard_Real theTolDegen)
    : myIsDone(Standard_False)
{
  Init(theS, theU0, theU1, theV0, theV1, theTolDegen);
}

BRepLib_MakeFace::BRepLib_MakeFace(const gp_Pln& thePlane, const TopoDS_Wire& theW, const Standard_Boolean theInside)
    : myIsDone(Standard_False)
{
  if (theW.IsNull())
    return;
  const Standard_Real aTol = Precision::Confusion();
  for (TopExp_Explorer anEx(theW, TopAbs_VERTEX); anEx.More(); anEx.Next())
  {
    const TopoDS_Vertex& aV = TopoDS::Vertex(anEx.Current());
    // Each vertex may be off the plane by its own tolerance where that exceeds the confusion; a
    // vertex farther off leaves the maker not done. The curves between the vertices are not
    // measured.
    if (thePlane.Distance(BRep_Tool::Pnt(aV)) > Max(aTol, BRep_Tool::Tolerance(aV)))
      return;
  }
  BRep_Builder aB;
  aB.MakeFace(myFace, new Geom_Plane(thePlane), aTol);
  aB.Add(myFace, theW);
  if (theInside)
  {
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties(myFace, aProps);
    // The sign of the area tells which way the wire runs: a unit square taken the wrong way round
    // gives about -1. The wire is then replaced by its reverse, so that the face lies inside it.
    // Without theInside the wire stays as given.
    if (aProps.Mass() < 0.0)
    {
      aB.Remove(myFace, theW);
      aB.Add(myFace, theW.Reversed());
    }
  }
  myIsDone = Standard_True;
}

void BRepLib_MakeFace::Init(const TopoDS_Face& theF)
{
  myIsDone = Standard_False;
  if (theF.IsNull())
    return;
  const BRep_TFace* aTF = BRep_Tool::TShapeOf<BRep_TFace>(theF, TopAbs_FACE, "BRepLib_MakeFace::Init");
  myFace                = theF;
  // The face gets a TShape of its own, so that a later Add() puts its wire on the copy and leaves
  // theF as it was. The location and orientation come with the assignment above.
  myFace.TShape(aTF->EmptyCopy());
  // The wires are read without composing the face's orientation and location into them: myFace
  // carries both already, and they would otherwise apply twice.
  for (TopoDS_Iterator anIt(theF, Standard_False, Standard_False); anIt.More(); anIt.Next())
    myFace.TShape()->ChangeSubShapes().push_back(anIt.Value());
  // The same wires: the same bounds.
  BRep_Builder().NaturalRestriction(myFace, aTF->NaturalRestriction());
  myIsDone = Standard_True;
}

void BRepLib_MakeFace::Init(const Handle(Geom_Surface)& theS, const Standard_Boolean theBound,
                            const Standard_Real theTolDegen)
{
  myIsDone = Standard_False;
  if (theS.IsNull())
    return;
  Standard_Real aU0, aU1, aV0, aV1;
  theS->Bounds(aU0, aU1, aV0, aV1);
  // With theBound the surface's own range goes through the rectangle Init(), which makes edges if
  // it is finite; without it the face has the surface alone and no wire.
  if (theBound)
    Init(theS, aU0, aU1, aV0, aV1, theTolDegen);
  else
  {
    BRep_Builder aB;
    aB.MakeFace(myFace, theS, Precision::Confusion());
    myIsDone = Standard_True;
  }
  // The nested Init() may have failed, so the flag is tested before the face is touched. For the
  // face without bounds this is where the mark is set.
  if (myIsDone)
    BRep_Builder().NaturalRestriction(myFace, Standard_True);
}

void BRepLib_MakeFace::Init(const Handle(Geom_Surface)& theS, const Standard_Real theU0, const Standard_Real theU1,
                            const Standard_Real theV0, const Standard_Real theV1, const Standard_Real theTolDegen)
{
  myIsDone = Standard_False;
  if (theS.IsNull() || !(theU0 < theU1) || !(theV0 < theV1))
    return;
  BoundsBuilder aBuilder;
  aBuilder.S   = theS;
  aBuilder.U0  = theU0;
  aBuilder.U1  = theU1;
  aBuilder.V0  = theV0;
  aBuilder.V1  = theV1;
  // A tolerance below the confusion is raised to it. It decides which corners merge and which
  // sides close up or shrink, while the face itself keeps the confusion.
  aBuilder.Tol = Max(theTolDegen, Precision::Confusion());
  // One infinite limit is enough to leave out all the edges, since the corners on that side have
  // no point.
  if (Precision::IsInfinite(theU0) || Precision::IsInfinite(theU1) || Precision::IsInfinite(theV0)
      || Precision::IsInfinite(theV1))
  {
    aBuilder.B.MakeFace(myFace, theS, Precision::Confusion());
    myFace.Infinite(Standard_True);
  }
  else
    myFace = aBuilder.build();
  Standard_Real aSU0, aSU1, aSV0, aSV1;
  theS->Bounds(aSU0, aSU1, aSV0, aSV1);
  // The limits are compared exactly, so the mark is set only for the surface's own range: a
  // cylinder cut to v in [0, 10] does not have it, its v range being infinite.
  aBuilder.B.NaturalRestriction(myFace, theU0 == aSU0 && theU1 == aSU1 && theV0 == aSV0 && theV1 == aSV1);
  myIsDone = Standard_True;
}

void BRepLib_MakeFace::Add(const TopoDS_Wire& theW)
{
  // A face must have been set first. After a null wire the face is still held, but Face() raises
  // until a later Init() or Add() succeeds.
  if (myFace.IsNull() || theW.IsNull())
  {
    myIsDone = Standard_False;
    return;
  }
  BRep_Builder aB;
  aB.Add(myFace, theW);
  // The wire now bounds the face, so neither the natural bounds nor the infinite mark may stay.
  // Its orientation is taken as given, with no area test as in the constructor on a plane.
  aB.NaturalRestriction(myFace, Standard_False);
  myFace.Infinite(Standard_False);
  myIsDone = Standard_True;
}

const TopoDS_Face& BRepLib_MakeFace::Face() const
{
  if (!myIsDone)
    StdFail_NotDone::Raise("BRepLib_MakeFace::Face");
  return myFace;
}
