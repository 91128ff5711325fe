/*
 * Creates vertices, edges and faces and writes their geometry, tolerances and flags. The data sits
 * in the BRep_T* object behind a TopoDS shape, so an update is seen through every shape that
 * shares that object, even though the shape is passed as a const reference. Placements arrive as
 * seen from outside and are stored relative to the shape's own location. Methods that take a face
 * turn it into its surface and full placement, then do the same work as those given a surface.
 */
#include <BRep_Builder.hxx>

#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>

namespace
{
// Gives the object that holds the vertex data; the text is the message for a shape of another
// type.
BRep_TVertex* tvertex(const TopoDS_Shape& theV)
{
  return BRep_Tool::TShapeOf<BRep_TVertex>(theV, TopAbs_VERTEX, "BRep_Builder: vertex expected");
}

BRep_TEdge* tedge(const TopoDS_Shape& theE)
{
  return BRep_Tool::TShapeOf<BRep_TEdge>(theE, TopAbs_EDGE, "BRep_Builder: edge expected");
}

BRep_TFace* tface(const TopoDS_Shape& theF)
{
  return BRep_Tool::TShapeOf<BRep_TFace>(theF, TopAbs_FACE, "BRep_Builder: face expected");
}

// The placement of theF's surface, as seen from outside theF.
TopLoc_Location surfaceLocation(const TopoDS_Face& theF)
{
  // The face's location is applied after the surface's own. With the face moved by (10, 0, 0) and
  // the surface placed at (0, 0, 5) inside it, the result is (10, 0, 5).
  return theF.Location() * tface(theF)->Location();
}

// Adds, replaces or removes the entry of theE for theS placed at theL. Callers with a single curve
// pass a null theC2, which also clears a second curve set earlier.
void setCurvesOnSurface(const TopoDS_Edge& theE, const Handle(Geom2d_Curve)& theC1, const Handle(Geom2d_Curve)& theC2,
                        const Handle(Geom_Surface)& theS, const TopLoc_Location& theL, const Standard_Real theTol)
{
  BRep_TEdge*                  anE  = tedge(theE);
  // Entries are keyed by the surface placement as seen from the edge, so moving the edge and its
  // face together keeps them valid. With the edge moved by (10, 0, 0) and the surface at (10, 0,
  // 5), the key is (0, 0, 5).
  const TopLoc_Location        aKey = theL.Predivided(theE.Location());
  std::vector<BRep_TEdge::CurveOnSurface>& aList = anE->ChangeCurvesOnSurface();
  BRep_TEdge::CurveOnSurface*  aCS  = anE->ChangeCurveOnSurface(theS, aKey);
  // A null first curve asks for removal, whatever theC2 is; if there is no entry, the list stays
  // as it is.
  if (theC1.IsNull())
  {
    // aCS points into the list's storage, so its distance from data() is the index to erase. The
    // pointer must not be used after this.
    if (aCS != nullptr)
      aList.erase(aList.begin() + (aCS - aList.data()));
  }
  else if (aCS != nullptr)
  {
    // Only the curves change: the entry keeps its First and Last, so a new curve with another
    // parameter range needs a call to Range as well.
    aCS->PCurve  = theC1;
    aCS->PCurve2 = theC2;
  }
  else
  {
    // A new parameter curve takes the edge's range; an edge without a
    // range yet (no 3D curve, no Range call) takes that of its first
    // parameter curve, else the curve's own.
    Standard_Real aFirst = anE->First(), aLast = anE->Last();
    // Without a 3D curve and with a range of 0 to 0, a first parameter curve over [0, 1] gets [0,
    // 1]. A second one whose own range is [2, 5] also gets [0, 1], so the entries agree.
    if (anE->Curve().IsNull() && aFirst == aLast)
    {
      aFirst = aList.empty() ? theC1->FirstParameter() : aList.front().First;
      aLast  = aList.empty() ? theC1->LastParameter() : aList.front().Last;
    }
    aList.push_back({theS, aKey, theC1, theC2, aFirst, aLast});
  }
  // Reached by all three branches, including a removal that found no entry.
  anE->UpdateTolerance(theTol);
  anE->Modified(Standard_True);
}
} // namespace

// ---- vertices

void BRep_Builder::MakeVertex(TopoDS_Vertex& theV) const
{
  MakeShape(theV, new BRep_TVertex());
}

void BRep_Builder::MakeVertex(TopoDS_Vertex& theV, const gp_Pnt& theP, const Standard_Real theTol) const
{
  MakeVertex(theV);
  BRep_TVertex* aV = tvertex(theV);
  // The point is stored as given, since a vertex just made has no placement to undo.
  aV->Pnt(theP);
  aV->Tolerance(theTol);
}

void BRep_Builder::UpdateVertex(const TopoDS_Vertex& theV, const gp_Pnt& theP, const Standard_Real theTol) const
{
  BRep_TVertex* aV = tvertex(theV);
  // The stored point is in the vertex's own frame, so the inverse placement is applied first. For
  // a vertex moved by (10, 0, 0), the point (12, 0, 0) is stored as (2, 0, 0).
  aV->Pnt(theV.Location().IsIdentity() ? theP : theP.Transformed(theV.Location().Inverted().Transformation()));
  aV->UpdateTolerance(theTol);
  aV->Modified(Standard_True);
}

void BRep_Builder::UpdateVertex(const TopoDS_Vertex& theV, const Standard_Real theTol) const
{
  tvertex(theV)->UpdateTolerance(theTol);
}

void BRep_Builder::UpdateVertex(const TopoDS_Vertex& theV, const Standard_Real thePar, const TopoDS_Edge& theE,
                                const Standard_Real theTol) const
{
  BRep_TVertex* aV = tvertex(theV);
  // The parameter is recorded against the edge's data object and the edge's placement as seen from
  // the vertex.
  aV->SetParameter(tedge(theE), theE.Location().Predivided(theV.Location()), thePar);
  aV->UpdateTolerance(theTol);
  aV->Modified(Standard_True);
}

// ---- edges

void BRep_Builder::MakeEdge(TopoDS_Edge& theE) const
{
  MakeShape(theE, new BRep_TEdge());
}

void BRep_Builder::MakeEdge(TopoDS_Edge& theE, const Handle(Geom_Curve)& theC, const Standard_Real theTol) const
{
  MakeEdge(theE);
  UpdateEdge(theE, theC, TopLoc_Location(), theTol);
}

void BRep_Builder::UpdateEdge(const TopoDS_Edge& theE, const Handle(Geom_Curve)& theC,
                              const Standard_Real theTol) const
{
  UpdateEdge(theE, theC, TopLoc_Location(), theTol);
}

// Sets the 3D curve of the edge; a null theC clears it, together with its location.
void BRep_Builder::UpdateEdge(const TopoDS_Edge& theE, const Handle(Geom_Curve)& theC, const TopLoc_Location& theL,
                              const Standard_Real theTol) const
{
  BRep_TEdge* anE = tedge(theE);
  // Must be read before the next statement overwrites the curve.
  const Standard_Boolean hadCurve = !anE->Curve().IsNull();
  anE->Curve(theC, theC.IsNull() ? TopLoc_Location() : theL.Predivided(theE.Location()));
  // Only the first curve of an edge whose range is still 0 to 0 supplies the range. A range of [2,
  // 5] set beforehand is kept, and replacing a curve later leaves the range alone.
  if (!theC.IsNull() && !hadCurve && anE->First() == 0.0 && anE->Last() == 0.0)
    anE->Range(theC->FirstParameter(), theC->LastParameter());
  anE->UpdateTolerance(theTol);
  anE->Modified(Standard_True);
}

void BRep_Builder::UpdateEdge(const TopoDS_Edge& theE, const Handle(Geom2d_Curve)& theC, const TopoDS_Face& theF,
                              const Standard_Real theTol) const
{
  setCurvesOnSurface(theE, theC, Handle(Geom2d_Curve)(), tface(theF)->Surface(), surfaceLocation(theF), theTol);
}

void BRep_Builder::UpdateEdge(const TopoDS_Edge& theE, const Handle(Geom2d_Curve)& theC1,
                              const Handle(Geom2d_Curve)& theC2, const TopoDS_Face& theF,
                              const Standard_Real theTol) const
{
  setCurvesOnSurface(theE, theC1, theC2, tface(theF)->Surface(), surfaceLocation(theF), theTol);
}

void BRep_Builder::UpdateEdge(const TopoDS_Edge& theE, const Handle(Geom2d_Curve)& theC,
                              const Handle(Geom_Surface)& theS, const TopLoc_Location& theL,
                              const Standard_Real theTol) const
{
  setCurvesOnSurface(theE, theC, Handle(Geom2d_Curve)(), theS, theL, theTol);
}

void BRep_Builder::UpdateEdge(const TopoDS_Edge& theE, const Handle(Geom2d_Curve)& theC1,
                              const Handle(Geom2d_Curve)& theC2, const Handle(Geom_Surface)& theS,
                              const TopLoc_Location& theL, const Standard_Real theTol) const
{
  setCurvesOnSurface(theE, theC1, theC2, theS, theL, theTol);
}

void BRep_Builder::UpdateEdge(const TopoDS_Edge& theE, const Standard_Real theTol) const
{
  tedge(theE)->UpdateTolerance(theTol);
}

// Sets the range of the edge and, unless theOnly3d is true, that of every parameter curve too,
// overwriting ranges set for a single surface.
void BRep_Builder::Range(const TopoDS_Edge& theE, const Standard_Real theFirst, const Standard_Real theLast,
                         const Standard_Boolean theOnly3d) const
{
  BRep_TEdge* anE = tedge(theE);
  anE->Range(theFirst, theLast);
  if (!theOnly3d)
    for (BRep_TEdge::CurveOnSurface& aCS : anE->ChangeCurvesOnSurface())
    {
      aCS.First = theFirst;
      aCS.Last  = theLast;
    }
  anE->Modified(Standard_True);
}

void BRep_Builder::Range(const TopoDS_Edge& theE, const Handle(Geom_Surface)& theS, const TopLoc_Location& theL,
                         const Standard_Real theFirst, const Standard_Real theLast) const
{
  BRep_TEdge*                 anE = tedge(theE);
  // The key is formed as in setCurvesOnSurface; a placement formed in another way would miss the
  // entry.
  BRep_TEdge::CurveOnSurface* aCS = anE->ChangeCurveOnSurface(theS, theL.Predivided(theE.Location()));
  // A range has nowhere to go without an entry, so the parameter curve must be added first.
  if (aCS == nullptr)
    Standard_NullObject::Raise("BRep_Builder::Range: no parameter curve on the surface");
  aCS->First = theFirst;
  aCS->Last  = theLast;
  anE->Modified(Standard_True);
}

void BRep_Builder::Range(const TopoDS_Edge& theE, const TopoDS_Face& theF, const Standard_Real theFirst,
                         const Standard_Real theLast) const
{
  Range(theE, tface(theF)->Surface(), surfaceLocation(theF), theFirst, theLast);
}

void BRep_Builder::SameParameter(const TopoDS_Edge& theE, const Standard_Boolean theOn) const
{
  tedge(theE)->SameParameter(theOn);
}

void BRep_Builder::SameRange(const TopoDS_Edge& theE, const Standard_Boolean theOn) const
{
  tedge(theE)->SameRange(theOn);
}

void BRep_Builder::Degenerated(const TopoDS_Edge& theE, const Standard_Boolean theOn) const
{
  tedge(theE)->Degenerated(theOn);
}

void BRep_Builder::Continuity(const TopoDS_Edge& theE, const TopoDS_Face& theF1, const TopoDS_Face& theF2,
                              const GeomAbs_Shape theC) const
{
  Continuity(theE, tface(theF1)->Surface(), tface(theF2)->Surface(), surfaceLocation(theF1),
             surfaceLocation(theF2), theC);
}

void BRep_Builder::Continuity(const TopoDS_Edge& theE, const Handle(Geom_Surface)& theS1,
                              const Handle(Geom_Surface)& theS2, const TopLoc_Location& theL1,
                              const TopLoc_Location& theL2, const GeomAbs_Shape theC) const
{
  BRep_TEdge*           anE = tedge(theE);
  const TopLoc_Location aL1 = theL1.Predivided(theE.Location());
  const TopLoc_Location aL2 = theL2.Predivided(theE.Location());
  // An existing record for the two placed surfaces is updated in place, so that repeated calls do
  // not pile up records for the same pair.
  for (BRep_TEdge::Regularity& aR : anE->ChangeRegularities())
  {
    if (aR.Joins(theS1, aL1, theS2, aL2))
    {
      aR.Continuity = theC;
      return;
    }
  }
  anE->ChangeRegularities().push_back({theS1, aL1, theS2, aL2, theC});
}

// ---- faces

void BRep_Builder::MakeFace(TopoDS_Face& theF) const
{
  MakeShape(theF, new BRep_TFace());
}

void BRep_Builder::MakeFace(TopoDS_Face& theF, const Handle(Geom_Surface)& theS, const Standard_Real theTol) const
{
  MakeFace(theF, theS, TopLoc_Location(), theTol);
}

void BRep_Builder::MakeFace(TopoDS_Face& theF, const Handle(Geom_Surface)& theS, const TopLoc_Location& theL,
                            const Standard_Real theTol) const
{
  MakeFace(theF);
  BRep_TFace* aF = tface(theF);
  aF->Surface(theS);
  // The face is new and has no placement of its own, so theL is stored unchanged, unlike in
  // UpdateFace.
  aF->Location(theL);
  aF->Tolerance(theTol);
}

void BRep_Builder::UpdateFace(const TopoDS_Face& theF, const Handle(Geom_Surface)& theS, const TopLoc_Location& theL,
                              const Standard_Real theTol) const
{
  BRep_TFace* aF = tface(theF);
  aF->Surface(theS);
  // Dividing out the face's location makes surfaceLocation give theL back, because it multiplies
  // by that location again.
  aF->Location(theL.Predivided(theF.Location()));
  // The tolerance can only grow: with 0.01 stored, 0.001 changes nothing and 0.1 replaces it.
  // MakeFace, by contrast, sets it outright.
  if (theTol > aF->Tolerance())
    aF->Tolerance(theTol);
  aF->Modified(Standard_True);
}

void BRep_Builder::UpdateFace(const TopoDS_Face& theF, const Standard_Real theTol) const
{
  BRep_TFace* aF = tface(theF);
  if (theTol > aF->Tolerance())
    aF->Tolerance(theTol);
}

void BRep_Builder::NaturalRestriction(const TopoDS_Face& theF, const Standard_Boolean theOn) const
{
  tface(theF)->NaturalRestriction(theOn);
}
