#include <BRepTools.hxx>

#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom2d_Line.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <vector>

namespace
{
// Points taken along a parameter curve for its box; lines need only ends.
const Standard_Integer THE_NB_SAMPLES = 32;

void addEdge(const TopoDS_Face& theF, const TopoDS_Edge& theE, Bnd_Box2d& theBox)
{
  Standard_Real              aFirst = 0.0, aLast = 0.0;
  const Handle(Geom2d_Curve) aPC    = BRep_Tool::CurveOnSurface(theE, theF, aFirst, aLast);
  if (aPC.IsNull())
    return;
  const Standard_Boolean isLine = !Handle(Geom2d_Line)::DownCast(aPC).IsNull();
  const Standard_Integer aNb    = isLine ? 1 : THE_NB_SAMPLES;
  for (Standard_Integer i = 0; i <= aNb; ++i)
  {
    const Standard_Real aT = aFirst + (aLast - aFirst) * i / aNb;
    theBox.Add(aPC->Value(aT));
  }
}

void boxToBounds(const TopoDS_Face& theF, const Bnd_Box2d& theBox, Standard_Real& theUMin, Standard_Real& theUMax,
                 Standard_Real& theVMin, Standard_Real& theVMax)
{
  if (theBox.IsVoid())
  {
    TopLoc_Location             aL;
    const Handle(Geom_Surface)& aS = BRep_Tool::Surface(theF, aL);
    if (aS.IsNull())
    {
      theUMin = theVMin = -Precision::Infinite();
      theUMax = theVMax = Precision::Infinite();
      return;
    }
    aS->Bounds(theUMin, theUMax, theVMin, theVMax);
    return;
  }
  theBox.Get(theUMin, theVMin, theUMax, theVMax);
}

// The bounds of the parameter curves on theF of the edges of theS (a face,
// a wire or an edge).
void boundsOfEdges(const TopoDS_Face& theF, const TopoDS_Shape& theS, Standard_Real& theUMin, Standard_Real& theUMax,
                   Standard_Real& theVMin, Standard_Real& theVMax)
{
  Bnd_Box2d aBox;
  for (TopExp_Explorer anEx(theS, TopAbs_EDGE); anEx.More(); anEx.Next())
    addEdge(theF, TopoDS::Edge(anEx.Current()), aBox);
  boxToBounds(theF, aBox, theUMin, theUMax, theVMin, theVMax);
}

// ---- the text dump

struct Dumper
{
  Standard_OStream&           OS;
  std::vector<TopoDS_Shape>   Shapes; // one per TShape, in order of first visit
  std::vector<TopLoc_Location> Locations;

  int numberOf(const TopoDS_Shape& theS)
  {
    for (std::size_t i = 0; i < Shapes.size(); ++i)
      if (Shapes[i].IsPartner(theS))
        return static_cast<int>(i) + 1;
    Shapes.push_back(theS);
    return -static_cast<int>(Shapes.size()); // new
  }

  int locationOf(const TopLoc_Location& theL)
  {
    if (theL.IsIdentity())
      return 0;
    for (std::size_t i = 0; i < Locations.size(); ++i)
      if (Locations[i].IsEqual(theL))
        return static_cast<int>(i) + 1;
    Locations.push_back(theL);
    return static_cast<int>(Locations.size());
  }

  static const char* kind(const TopAbs_ShapeEnum theK)
  {
    static const char* const THE_NAMES[] = {"COMPOUND", "COMPSOLID", "SOLID", "SHELL", "FACE",
                                            "WIRE",     "EDGE",      "VERTEX", "SHAPE"};
    return THE_NAMES[theK];
  }

  static const char* orientation(const TopAbs_Orientation theO)
  {
    static const char* const THE_NAMES[] = {"FORWARD", "REVERSED", "INTERNAL", "EXTERNAL"};
    return THE_NAMES[theO];
  }

  void tree(const TopoDS_Shape& theS, const int theDepth)
  {
    const int aNum   = numberOf(theS);
    const int aLoc   = locationOf(theS.Location());
    for (int i = 0; i < theDepth; ++i)
      OS << "  ";
    OS << kind(theS.ShapeType()) << " #" << (aNum < 0 ? -aNum : aNum) << ' ' << orientation(theS.Orientation());
    if (aLoc != 0)
      OS << " at location " << aLoc;
    if (aNum > 0)
    {
      OS << " (shared, see above)\n";
      return;
    }
    OS << '\n';
    for (TopoDS_Iterator anIt(theS, Standard_False, Standard_False); anIt.More(); anIt.Next())
      tree(anIt.Value(), theDepth + 1);
  }

  static const char* typeName(const Handle(Standard_Transient)& theG)
  {
    return theG.IsNull() ? "none" : theG->DynamicType()->Name();
  }

  void flags(const TopoDS_Shape& theS)
  {
    if (theS.Closed())
      OS << " closed";
    if (!theS.Orientable())
      OS << " not-orientable";
    if (theS.Infinite())
      OS << " infinite";
  }

  void details(const int theNum, const TopoDS_Shape& theS)
  {
    OS << '#' << theNum << ' ' << kind(theS.ShapeType());
    const Handle(TopoDS_TShape)& aT = theS.TShape();
    switch (theS.ShapeType())
    {
      case TopAbs_VERTEX: {
        const BRep_TVertex* aV = static_cast<const BRep_TVertex*>(aT.get());
        OS << " tolerance " << aV->Tolerance() << " point (" << aV->Pnt().X() << ", " << aV->Pnt().Y() << ", "
           << aV->Pnt().Z() << ")";
        break;
      }
      case TopAbs_EDGE: {
        const BRep_TEdge* anE = static_cast<const BRep_TEdge*>(aT.get());
        OS << " tolerance " << anE->Tolerance();
        if (anE->Degenerated())
          OS << " degenerated";
        if (!anE->SameParameter())
          OS << " not-same-parameter";
        if (!anE->SameRange())
          OS << " not-same-range";
        OS << "\n    curve " << typeName(anE->Curve());
        if (!anE->Curve().IsNull())
        {
          OS << " range [" << anE->First() << ", " << anE->Last() << "]";
          if (const int aL = locationOf(anE->CurveLocation()))
            OS << " at location " << aL;
        }
        for (const BRep_TEdge::CurveOnSurface& aCS : anE->CurvesOnSurface())
        {
          OS << "\n    " << (aCS.PCurve2.IsNull() ? "parameter curve " : "seam curves ") << typeName(aCS.PCurve);
          if (!aCS.PCurve2.IsNull())
            OS << " and " << typeName(aCS.PCurve2);
          OS << " on " << typeName(aCS.Surface) << " range [" << aCS.First << ", " << aCS.Last << "]";
          if (const int aL = locationOf(aCS.Location))
            OS << " at location " << aL;
        }
        if (!anE->Regularities().empty())
          OS << "\n    regular between " << anE->Regularities().size() << " pair(s) of faces";
        break;
      }
      case TopAbs_FACE: {
        const BRep_TFace* aF = static_cast<const BRep_TFace*>(aT.get());
        OS << " tolerance " << aF->Tolerance() << " surface " << typeName(aF->Surface());
        if (const int aL = locationOf(aF->Location()))
          OS << " at location " << aL;
        if (aF->NaturalRestriction())
          OS << " natural-restriction";
        break;
      }
      default: OS << ' ' << theS.NbChildren() << " sub-shape(s)"; break;
    }
    flags(theS);
    OS << '\n';
  }

  void run(const TopoDS_Shape& theS)
  {
    if (theS.IsNull())
    {
      OS << "null shape\n";
      return;
    }
    OS << "Shape tree\n";
    tree(theS, 1);
    OS << "Shapes (" << Shapes.size() << ")\n";
    for (std::size_t i = 0; i < Shapes.size(); ++i)
      details(static_cast<int>(i) + 1, Shapes[i]);
    if (!Locations.empty())
    {
      OS << "Locations (" << Locations.size() << ")\n";
      for (std::size_t i = 0; i < Locations.size(); ++i)
      {
        OS << "location " << i + 1 << ' ';
        Locations[i].Dump(OS);
        OS << '\n';
      }
    }
  }
};
} // namespace

void BRepTools::UVBounds(const TopoDS_Face& theF, Standard_Real& theUMin, Standard_Real& theUMax,
                         Standard_Real& theVMin, Standard_Real& theVMax)
{
  boundsOfEdges(theF, theF, theUMin, theUMax, theVMin, theVMax);
}

void BRepTools::UVBounds(const TopoDS_Face& theF, const TopoDS_Wire& theW, Standard_Real& theUMin,
                         Standard_Real& theUMax, Standard_Real& theVMin, Standard_Real& theVMax)
{
  boundsOfEdges(theF, theW, theUMin, theUMax, theVMin, theVMax);
}

void BRepTools::UVBounds(const TopoDS_Face& theF, const TopoDS_Edge& theE, Standard_Real& theUMin,
                         Standard_Real& theUMax, Standard_Real& theVMin, Standard_Real& theVMax)
{
  boundsOfEdges(theF, theE, theUMin, theUMax, theVMin, theVMax);
}

void BRepTools::Update(const TopoDS_Shape&) {}

Standard_Boolean BRepTools::IsReallyClosed(const TopoDS_Edge& theE, const TopoDS_Face& theF)
{
  if (!BRep_Tool::IsClosed(theE, theF))
    return Standard_False;
  Standard_Real              aF1 = 0.0, aL1 = 0.0, aF2 = 0.0, aL2 = 0.0;
  TopoDS_Edge aForward = theE, aReversed = theE;
  aForward.Orientation(TopAbs_FORWARD);
  aReversed.Orientation(TopAbs_REVERSED);
  const Handle(Geom2d_Curve) aC1 = BRep_Tool::CurveOnSurface(aForward, theF, aF1, aL1);
  const Handle(Geom2d_Curve) aC2 = BRep_Tool::CurveOnSurface(aReversed, theF, aF2, aL2);
  return aC1 != aC2;
}

void BRepTools::Write(const TopoDS_Shape& theS, Standard_OStream& theOS)
{
  Dumper aDumper{theOS, {}, {}};
  aDumper.run(theS);
}

void BRepTools::Dump(const TopoDS_Shape& theS, Standard_OStream& theOS)
{
  Write(theS, theOS);
}
