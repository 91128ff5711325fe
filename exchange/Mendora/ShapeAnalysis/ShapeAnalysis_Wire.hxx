// Checks of the edges of one wire, held as wire data shared with the caller
// (the fixers and the algorithm container work on the same object).
//
// CheckConnected(num, prec) checks the joint between edge num-1 and edge
// num in the wire's direction (num 1: between the last and the first edge,
// so that an open wire fails it).  A precision of 0 or less means the
// analyser's own precision.  The outcome is the last check status:
//   OK     the two edges share the vertex;
//   DONE1  distinct vertices whose points lie within their tolerances;
//   DONE2  distinct vertices whose points lie within the precision;
//   FAIL1  the gap is larger than the precision;
//   FAIL2  nothing to check: no wire data, num outside 1..NbEdges, or an
//          end without a vertex.
// CheckConnected answers true when it found something (any status but OK).
// Gap() is the distance between the two vertex points of the last check
// (0 when they are shared, infinite for FAIL2).
#ifndef ShapeAnalysis_Wire_HeaderFile
#define ShapeAnalysis_Wire_HeaderFile

#include <ShapeExtend.hxx>
#include <ShapeExtend_WireData.hxx>

DEFINE_STANDARD_HANDLE(ShapeAnalysis_Wire, MMgt_TShared)

class ShapeAnalysis_Wire : public MMgt_TShared
{
public:
  Standard_EXPORT ShapeAnalysis_Wire();
  Standard_EXPORT ShapeAnalysis_Wire(const Handle(ShapeExtend_WireData)& theData, const TopoDS_Face& theFace,
                                     const Standard_Real thePrec);

  void Load(const Handle(ShapeExtend_WireData)& theData) { myData = theData; }
  void Load(const TopoDS_Wire& theWire) { myData = new ShapeExtend_WireData(theWire); }
  void SetFace(const TopoDS_Face& theFace) { myFace = theFace; }
  void SetPrecision(const Standard_Real thePrec) noexcept { myPrecision = thePrec; }

  Standard_Boolean IsLoaded() const noexcept { return !myData.IsNull(); }
  const Handle(ShapeExtend_WireData)& WireData() const noexcept { return myData; }
  const TopoDS_Face& Face() const noexcept { return myFace; }
  Standard_Real Precision() const noexcept { return myPrecision; }
  Standard_Integer NbEdges() const { return myData.IsNull() ? 0 : myData->NbEdges(); }

  Standard_EXPORT Standard_Boolean CheckConnected(const Standard_Integer theNum, const Standard_Real thePrec = 0.0);

  // The status word of the last check, and whether it holds theStatus.
  Standard_Integer LastCheckStatus() const noexcept { return myStatus; }
  Standard_Boolean LastCheckStatus(const ShapeExtend_Status theStatus) const
  {
    return ShapeExtend::DecodeStatus(myStatus, theStatus);
  }
  Standard_Real Gap() const noexcept { return myGap; }

  DEFINE_STANDARD_RTTI(ShapeAnalysis_Wire)

private:
  Handle(ShapeExtend_WireData) myData;
  TopoDS_Face                  myFace;
  Standard_Real                myPrecision;
  Standard_Integer             myStatus = 0;
  Standard_Real                myGap    = 0.0;
};

#endif
