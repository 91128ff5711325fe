// The front of BRepLib_MakeFace: faces on the natural bounds of a surface
// (Init(S, true, tol)), on given parameter bounds, or on a plane bounded by
// a wire; see BRepLib_MakeFace for the faces made.  Face() of a maker that
// is not done raises StdFail_NotDone "BRepLib_MakeFace::Face".
#ifndef BRepBuilderAPI_MakeFace_HeaderFile
#define BRepBuilderAPI_MakeFace_HeaderFile

#include <BRepLib_MakeFace.hxx>

class BRepBuilderAPI_MakeFace
{
public:
  DEFINE_STANDARD_ALLOC

  BRepBuilderAPI_MakeFace() {}
  explicit BRepBuilderAPI_MakeFace(const TopoDS_Face& theF) : myMaker(theF) {}
  BRepBuilderAPI_MakeFace(const Handle(Geom_Surface)& theS, const Standard_Real theTolDegen)
      : myMaker(theS, theTolDegen)
  {
  }
  BRepBuilderAPI_MakeFace(const Handle(Geom_Surface)& theS, const Standard_Real theU0, const Standard_Real theU1,
                          const Standard_Real theV0, const Standard_Real theV1, const Standard_Real theTolDegen)
      : myMaker(theS, theU0, theU1, theV0, theV1, theTolDegen)
  {
  }
  BRepBuilderAPI_MakeFace(const gp_Pln& thePlane, const TopoDS_Wire& theW,
                          const Standard_Boolean theInside = Standard_True)
      : myMaker(thePlane, theW, theInside)
  {
  }

  void Init(const TopoDS_Face& theF) { myMaker.Init(theF); }
  void Init(const Handle(Geom_Surface)& theS, const Standard_Boolean theBound, const Standard_Real theTolDegen)
  {
    myMaker.Init(theS, theBound, theTolDegen);
  }
  void Init(const Handle(Geom_Surface)& theS, const Standard_Real theU0, const Standard_Real theU1,
            const Standard_Real theV0, const Standard_Real theV1, const Standard_Real theTolDegen)
  {
    myMaker.Init(theS, theU0, theU1, theV0, theV1, theTolDegen);
  }
  void Add(const TopoDS_Wire& theW) { myMaker.Add(theW); }

  Standard_Boolean   IsDone() const noexcept { return myMaker.IsDone(); }
  const TopoDS_Face& Face() const { return myMaker.Face(); }
  operator TopoDS_Face() const { return Face(); }

private:
  BRepLib_MakeFace myMaker;
};

#endif
