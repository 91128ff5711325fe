// One point where two discretised objects meet.  For each object it tells
// the kind of element the point lies on (Intf_PIType), two indices of that
// element and a parameter on it; an incidence measures the angle between
// the two elements at the point.
//
// A point built from a 2D point has Z = 0 and keeps each object's index in
// the second index field (the first is 0).  ParamOnFirst and ParamOnSecond
// combine the second index and the parameter: for a polygon, the segment
// number minus 1 plus the fraction along the segment.
//
// Two section points are equal (IsEqual, ==) when their kinds and their
// four indices are equal; the point, the parameters and the incidence are
// not compared.
#ifndef Intf_SectionPoint_HeaderFile
#define Intf_SectionPoint_HeaderFile

#include <Intf_PIType.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

class Intf_SectionPoint
{
public:
  DEFINE_STANDARD_ALLOC

  // The origin, kinds Intf_External, indices 0, parameters 0, incidence 0.
  Intf_SectionPoint() noexcept
      : myPnt(0.0, 0.0, 0.0),
        myType1(Intf_External),
        myIndex11(0),
        myIndex12(0),
        myParam1(0.0),
        myType2(Intf_External),
        myIndex21(0),
        myIndex22(0),
        myParam2(0.0),
        myIncidence(0.0)
  {
  }

  Intf_SectionPoint(const gp_Pnt& thePoint, const Intf_PIType theType1, const Standard_Integer theIndex11,
                    const Standard_Integer theIndex12, const Standard_Real theParam1, const Intf_PIType theType2,
                    const Standard_Integer theIndex21, const Standard_Integer theIndex22,
                    const Standard_Real theParam2, const Standard_Real theIncidence) noexcept
      : myPnt(thePoint),
        myType1(theType1),
        myIndex11(theIndex11),
        myIndex12(theIndex12),
        myParam1(theParam1),
        myType2(theType2),
        myIndex21(theIndex21),
        myIndex22(theIndex22),
        myParam2(theParam2),
        myIncidence(theIncidence)
  {
  }

  Intf_SectionPoint(const gp_Pnt2d& thePoint, const Intf_PIType theType1, const Standard_Integer theIndex1,
                    const Standard_Real theParam1, const Intf_PIType theType2, const Standard_Integer theIndex2,
                    const Standard_Real theParam2, const Standard_Real theIncidence) noexcept
      : myPnt(thePoint.X(), thePoint.Y(), 0.0),
        myType1(theType1),
        myIndex11(0),
        myIndex12(theIndex1),
        myParam1(theParam1),
        myType2(theType2),
        myIndex21(0),
        myIndex22(theIndex2),
        myParam2(theParam2),
        myIncidence(theIncidence)
  {
  }

  const gp_Pnt& Pnt() const noexcept { return myPnt; }
  Standard_Real Incidence() const noexcept { return myIncidence; }

  void InfoFirst(Intf_PIType& theType, Standard_Integer& theIndex1, Standard_Integer& theIndex2,
                 Standard_Real& theParam) const noexcept
  {
    theType   = myType1;
    theIndex1 = myIndex11;
    theIndex2 = myIndex12;
    theParam  = myParam1;
  }

  // Kind, second index and parameter on the first object.
  void InfoFirst(Intf_PIType& theType, Standard_Integer& theIndex, Standard_Real& theParam) const noexcept
  {
    theType  = myType1;
    theIndex = myIndex12;
    theParam = myParam1;
  }

  void InfoSecond(Intf_PIType& theType, Standard_Integer& theIndex1, Standard_Integer& theIndex2,
                  Standard_Real& theParam) const noexcept
  {
    theType   = myType2;
    theIndex1 = myIndex21;
    theIndex2 = myIndex22;
    theParam  = myParam2;
  }

  // Kind, second index and parameter on the second object.
  void InfoSecond(Intf_PIType& theType, Standard_Integer& theIndex, Standard_Real& theParam) const noexcept
  {
    theType  = myType2;
    theIndex = myIndex22;
    theParam = myParam2;
  }

  Standard_Real ParamOnFirst() const noexcept { return Standard_Real(myIndex12 - 1) + myParam1; }
  Standard_Real ParamOnSecond() const noexcept { return Standard_Real(myIndex22 - 1) + myParam2; }

  Standard_Boolean IsEqual(const Intf_SectionPoint& theOther) const noexcept
  {
    return myType1 == theOther.myType1 && myIndex11 == theOther.myIndex11 && myIndex12 == theOther.myIndex12
        && myType2 == theOther.myType2 && myIndex21 == theOther.myIndex21 && myIndex22 == theOther.myIndex22;
  }

  Standard_Boolean operator==(const Intf_SectionPoint& theOther) const noexcept { return IsEqual(theOther); }

  // True when both points lie on one edge (or one vertex) of the first
  // object, else of the second.
  Standard_EXPORT Standard_Boolean IsOnSameEdge(const Intf_SectionPoint& theOther) const;

  // theOther takes this point's coordinates; on each object both points
  // then carry the element information of the larger kind.
  Standard_EXPORT void Merge(Intf_SectionPoint& theOther);

  // Writes nothing.
  Standard_EXPORT void Dump(const Standard_Integer theIndent) const;

private:
  gp_Pnt           myPnt;
  Intf_PIType      myType1;
  Standard_Integer myIndex11;
  Standard_Integer myIndex12;
  Standard_Real    myParam1;
  Intf_PIType      myType2;
  Standard_Integer myIndex21;
  Standard_Integer myIndex22;
  Standard_Real    myParam2;
  Standard_Real    myIncidence;
};

#endif
