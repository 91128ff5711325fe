// Small IGES structures built in memory, and the evaluation of a selection
// on a fixed input list, for the tests of the selections.
#ifndef IGESSelect_SelectKit_HeaderFile
#define IGESSelect_SelectKit_HeaderFile

#include <IFSelect_Selection.hxx>
#include <IFSelect_SelectDeduct.hxx>
#include <IGESBasic_Group.hxx>
#include <IGESBasic_HArray1OfHArray1OfIGESEntity.hxx>
#include <IGESBasic_HArray1OfHArray1OfInteger.hxx>
#include <IGESBasic_SingleParent.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESGeom_Boundary.hxx>
#include <IGESGeom_BoundedSurface.hxx>
#include <IGESGeom_CompositeCurve.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <IGESGeom_HArray1OfBoundary.hxx>
#include <IGESGeom_HArray1OfCurveOnSurface.hxx>
#include <IGESGeom_Plane.hxx>
#include <IGESGeom_TrimmedSurface.hxx>
#include <IGESSolid.hxx>
#include <IGESSolid_EdgeList.hxx>
#include <IGESSolid_Face.hxx>
#include <IGESSolid_HArray1OfFace.hxx>
#include <IGESSolid_HArray1OfLoop.hxx>
#include <IGESSolid_HArray1OfShell.hxx>
#include <IGESSolid_HArray1OfVertexList.hxx>
#include <IGESSolid_Loop.hxx>
#include <IGESSolid_ManifoldSolid.hxx>
#include <IGESSolid_Shell.hxx>
#include <IGESSolid_VertexList.hxx>
#include <TColStd_HArray1OfInteger.hxx>

#include <initializer_list>
#include <vector>

namespace IGESSelectTest
{
typedef Handle(IGESData_IGESEntity)           Ent;
typedef std::vector<const Standard_Transient*> Objects;

// An entity that carries only a type and form number (a curve or surface
// type needs nothing else for the selections).
class TypedEntity : public IGESData_IGESEntity
{
public:
  TypedEntity(const Standard_Integer theType, const Standard_Integer theForm) { InitTypeAndForm(theType, theForm); }
};

inline Ent typed(const Standard_Integer theType, const Standard_Integer theForm = 0)
{
  return new TypedEntity(theType, theForm);
}

// A selection that gives a fixed list.
class FixedInput : public IFSelect_Selection
{
public:
  explicit FixedInput(const std::vector<Handle(Standard_Transient)>& theList) : myList(theList) {}
  Interface_EntityIterator RootResult(const Interface_Graph&) const override
  {
    Interface_EntityIterator anIter;
    for (const Handle(Standard_Transient)& anEnt : myList)
      anIter.AddItem(anEnt);
    return anIter;
  }
  TCollection_AsciiString Label() const override { return "fixed"; }

private:
  std::vector<Handle(Standard_Transient)> myList;
};

// The result of theSel (a deduced selection) on the input list, as the
// list of objects in order.
inline std::vector<const Standard_Transient*> evaluate(const Handle(IFSelect_SelectDeduct)&           theSel,
                                                       const std::vector<Handle(Standard_Transient)>& theInput)
{
  IGESSolid::Init();
  theSel->SetInput(new FixedInput(theInput));
  const Interface_Graph aGraph(new IGESData_IGESModel(), IGESSolid::Protocol());
  const Interface_EntityIterator         aResult = theSel->UniqueResult(aGraph);
  std::vector<const Standard_Transient*> aRes;
  for (const Handle(Standard_Transient)& anEnt : aResult.Items())
    aRes.push_back(anEnt.get());
  return aRes;
}

inline std::vector<const Standard_Transient*> objects(std::initializer_list<Handle(Standard_Transient)> theList)
{
  std::vector<const Standard_Transient*> aRes;
  for (const Handle(Standard_Transient)& anEnt : theList)
    aRes.push_back(anEnt.get());
  return aRes;
}

inline Handle(IGESData_HArray1OfIGESEntity) list(std::initializer_list<Ent> theList)
{
  if (theList.size() == 0)
    return Handle(IGESData_HArray1OfIGESEntity)();
  Handle(IGESData_HArray1OfIGESEntity) anArr = new IGESData_HArray1OfIGESEntity(1, static_cast<int>(theList.size()));
  int                                  i     = 1;
  for (const Ent& anEnt : theList)
    anArr->SetValue(i++, anEnt);
  return anArr;
}

inline Handle(IGESGeom_CompositeCurve) composite(std::initializer_list<Ent> theMembers)
{
  Handle(IGESGeom_CompositeCurve) aComp = new IGESGeom_CompositeCurve();
  aComp->Init(list(theMembers));
  return aComp;
}

inline Handle(IGESBasic_Group) group(std::initializer_list<Ent> theMembers)
{
  Handle(IGESBasic_Group) aGroup = new IGESBasic_Group();
  aGroup->Init(list(theMembers));
  return aGroup;
}

inline Handle(IGESGeom_Plane) plane(const Ent& theBound)
{
  Handle(IGESGeom_Plane) aPlane = new IGESGeom_Plane();
  aPlane->Init(0., 0., 1., 0., theBound, gp_XYZ(0., 0., 0.), 0.);
  return aPlane;
}

inline Handle(IGESGeom_CurveOnSurface) curveOnSurface(const Ent&             theSurf,
                                                      const Ent&             theUV,
                                                      const Ent&             the3D,
                                                      const Standard_Integer thePref = 0)
{
  Handle(IGESGeom_CurveOnSurface) aCos = new IGESGeom_CurveOnSurface();
  aCos->Init(1, theSurf, theUV, the3D, thePref);
  return aCos;
}

inline Handle(IGESGeom_TrimmedSurface) trimmed(const Ent&                                            theSurf,
                                               const Handle(IGESGeom_CurveOnSurface)&                theOuter,
                                               std::initializer_list<Handle(IGESGeom_CurveOnSurface)> theInner)
{
  Handle(IGESGeom_HArray1OfCurveOnSurface) anInner;
  if (theInner.size() > 0)
  {
    anInner = new IGESGeom_HArray1OfCurveOnSurface(1, static_cast<int>(theInner.size()));
    int i   = 1;
    for (const Handle(IGESGeom_CurveOnSurface)& aCos : theInner)
      anInner->SetValue(i++, aCos);
  }
  Handle(IGESGeom_TrimmedSurface) aTrim = new IGESGeom_TrimmedSurface();
  aTrim->Init(theSurf, theOuter.IsNull() ? 0 : 1, theOuter, anInner);
  return aTrim;
}

// One entry of a boundary: its model-space curve and its parameter curves
// (null list when empty).
struct BoundaryEntry
{
  Ent               myCurve;
  std::vector<Ent> myParams;
};

inline Handle(IGESGeom_Boundary) boundary(const Standard_Integer              theType,
                                          const Standard_Integer              thePref,
                                          const Ent&                          theSurf,
                                          const std::vector<BoundaryEntry>& theEntries)
{
  Handle(IGESGeom_Boundary) aBound = new IGESGeom_Boundary();
  const int                 aNb    = static_cast<int>(theEntries.size());
  if (aNb == 0)
  {
    aBound->Init(theType, thePref, theSurf, Handle(IGESData_HArray1OfIGESEntity)(),
                 Handle(TColStd_HArray1OfInteger)(), Handle(IGESBasic_HArray1OfHArray1OfIGESEntity)());
    return aBound;
  }
  Handle(IGESData_HArray1OfIGESEntity)           aCurves = new IGESData_HArray1OfIGESEntity(1, aNb);
  Handle(TColStd_HArray1OfInteger)               aSenses = new TColStd_HArray1OfInteger(1, aNb);
  Handle(IGESBasic_HArray1OfHArray1OfIGESEntity) aParams = new IGESBasic_HArray1OfHArray1OfIGESEntity(1, aNb);
  for (int i = 1; i <= aNb; ++i)
  {
    const BoundaryEntry& anEntry = theEntries[static_cast<size_t>(i - 1)];
    aCurves->SetValue(i, anEntry.myCurve);
    aSenses->SetValue(i, i == 2 ? 2 : 1);
    if (!anEntry.myParams.empty())
    {
      Handle(IGESData_HArray1OfIGESEntity) aList =
        new IGESData_HArray1OfIGESEntity(1, static_cast<int>(anEntry.myParams.size()));
      for (int k = 1; k <= aList->Length(); ++k)
        aList->SetValue(k, anEntry.myParams[static_cast<size_t>(k - 1)]);
      aParams->SetValue(i, aList);
    }
  }
  aBound->Init(theType, thePref, theSurf, aCurves, aSenses, aParams);
  return aBound;
}

inline Handle(IGESGeom_BoundedSurface) bounded(const Ent& theSurf, std::initializer_list<Handle(IGESGeom_Boundary)> theBounds)
{
  Handle(IGESGeom_HArray1OfBoundary) anArr;
  if (theBounds.size() > 0)
  {
    anArr = new IGESGeom_HArray1OfBoundary(1, static_cast<int>(theBounds.size()));
    int i = 1;
    for (const Handle(IGESGeom_Boundary)& aBound : theBounds)
      anArr->SetValue(i++, aBound);
  }
  Handle(IGESGeom_BoundedSurface) aSurf = new IGESGeom_BoundedSurface();
  aSurf->Init(1, theSurf, anArr);
  return aSurf;
}

// A solid with one shell of one face on theSurf, whose single loop has two
// edges: edge 1 designates curve 2 of an edge list of two curves (and has
// the parameter curve theParam), edge 2 designates a vertex list.
struct Solid
{
  Handle(IGESSolid_ManifoldSolid) mySolid;
  Handle(IGESSolid_Shell)         myShell;
  Handle(IGESSolid_Face)          myFace;
  Handle(IGESSolid_Loop)          myLoop;
};

inline Solid solid(const Ent& theSurf, const Ent& theCurve1, const Ent& theCurve2, const Ent& theParam)
{
  Solid                      aRes;
  Handle(IGESSolid_EdgeList) anEdges = new IGESSolid_EdgeList();
  Handle(IGESSolid_HArray1OfVertexList) aVLists = new IGESSolid_HArray1OfVertexList(1, 2);
  Handle(IGESSolid_VertexList)          aVerts  = new IGESSolid_VertexList();
  Handle(TColgp_HArray1OfXYZ)           aPts    = new TColgp_HArray1OfXYZ(1, 2);
  aPts->SetValue(1, gp_XYZ(0., 0., 0.));
  aPts->SetValue(2, gp_XYZ(1., 0., 0.));
  aVerts->Init(aPts);
  aVLists->SetValue(1, aVerts);
  aVLists->SetValue(2, aVerts);
  Handle(TColStd_HArray1OfInteger) anIdx = new TColStd_HArray1OfInteger(1, 2);
  anIdx->SetValue(1, 1);
  anIdx->SetValue(2, 2);
  anEdges->Init(list({theCurve1, theCurve2}), aVLists, anIdx, aVLists, anIdx);

  Handle(TColStd_HArray1OfInteger) aTypes = new TColStd_HArray1OfInteger(1, 2);
  aTypes->SetValue(1, 0);
  aTypes->SetValue(2, 1);
  Handle(TColStd_HArray1OfInteger) aListIdx = new TColStd_HArray1OfInteger(1, 2);
  aListIdx->SetValue(1, 2);
  aListIdx->SetValue(2, 1);
  Handle(TColStd_HArray1OfInteger) anOrient = new TColStd_HArray1OfInteger(1, 2);
  anOrient->Init(1);
  Handle(TColStd_HArray1OfInteger) aNbParams = new TColStd_HArray1OfInteger(1, 2);
  aNbParams->SetValue(1, 1);
  aNbParams->SetValue(2, 0);
  Handle(IGESBasic_HArray1OfHArray1OfInteger)    anIso    = new IGESBasic_HArray1OfHArray1OfInteger(1, 2);
  Handle(IGESBasic_HArray1OfHArray1OfIGESEntity) aPCurves = new IGESBasic_HArray1OfHArray1OfIGESEntity(1, 2);
  Handle(TColStd_HArray1OfInteger)               anIso1   = new TColStd_HArray1OfInteger(1, 1);
  anIso1->SetValue(1, 0);
  anIso->SetValue(1, anIso1);
  aPCurves->SetValue(1, list({theParam}));
  aRes.myLoop = new IGESSolid_Loop();
  aRes.myLoop->Init(aTypes, list({anEdges, aVerts}), aListIdx, anOrient, aNbParams, anIso, aPCurves);

  Handle(IGESSolid_HArray1OfLoop) aLoops = new IGESSolid_HArray1OfLoop(1, 1);
  aLoops->SetValue(1, aRes.myLoop);
  aRes.myFace = new IGESSolid_Face();
  aRes.myFace->Init(theSurf, Standard_True, aLoops);
  Handle(IGESSolid_HArray1OfFace) aFaces = new IGESSolid_HArray1OfFace(1, 1);
  aFaces->SetValue(1, aRes.myFace);
  Handle(TColStd_HArray1OfInteger) aFaceOrient = new TColStd_HArray1OfInteger(1, 1);
  aFaceOrient->SetValue(1, 1);
  aRes.myShell = new IGESSolid_Shell();
  aRes.myShell->Init(aFaces, aFaceOrient);
  aRes.mySolid = new IGESSolid_ManifoldSolid();
  aRes.mySolid->Init(aRes.myShell, Standard_True, Handle(IGESSolid_HArray1OfShell)(), Handle(TColStd_HArray1OfInteger)());
  return aRes;
}

inline Handle(IGESBasic_SingleParent) singleParent(const Ent& theParent, std::initializer_list<Ent> theChildren)
{
  Handle(IGESBasic_SingleParent) aSP = new IGESBasic_SingleParent();
  aSP->Init(1, theParent, list(theChildren));
  return aSP;
}
} // namespace IGESSelectTest

#endif
