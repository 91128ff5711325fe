/*
 * Compares and reconciles the element information of two section points. Both operations hand the
 * fields of one object at a time to a local helper, so data of the first object never mixes with
 * data of the second.
 */
#include <Intf_SectionPoint.hxx>

namespace
{
// Whether elements (theType, theA, theB) and (theOType, theOA, theOB) of one
// object share an edge or a vertex.
Standard_Boolean onSameEdge(const Intf_PIType theType, const Standard_Integer theA, const Standard_Integer theB,
                            const Intf_PIType theOType, const Standard_Integer theOA,
                            const Standard_Integer theOB)
{
  // An edge is known by both indices, a vertex by the first alone: edge (3, 4) matches vertex 4
  // but not vertex 5. Other kinds never match.
  if (theType == Intf_Edge && theOType == Intf_Edge)
    return theA == theOA && theB == theOB;
  if (theType == Intf_Edge && theOType == Intf_Vertex)
    return theOA == theA || theOA == theB;
  if (theType == Intf_Vertex && theOType == Intf_Edge)
    return theA == theOA || theA == theOB;
  if (theType == Intf_Vertex && theOType == Intf_Vertex)
    return theA == theOA;
  return Standard_False;
}

// The element with the smaller kind takes the other's information.
void mergeInfo(Intf_PIType& theType, Standard_Integer& theA, Standard_Integer& theB, Standard_Real& theParam,
               Intf_PIType& theOType, Standard_Integer& theOA, Standard_Integer& theOB, Standard_Real& theOParam)
{
  // Relies on the order of the Intf_PIType values. Equal kinds take the second branch, so theOther
  // then receives this point's indices and parameter.
  if (theType < theOType)
  {
    theType  = theOType;
    theA     = theOA;
    theB     = theOB;
    theParam = theOParam;
  }
  else
  {
    theOType  = theType;
    theOA     = theA;
    theOB     = theB;
    theOParam = theParam;
  }
}
} // namespace

Standard_Boolean Intf_SectionPoint::IsOnSameEdge(const Intf_SectionPoint& theOther) const
{
  return onSameEdge(myType1, myIndex11, myIndex12, theOther.myType1, theOther.myIndex11, theOther.myIndex12)
      || onSameEdge(myType2, myIndex21, myIndex22, theOther.myType2, theOther.myIndex21, theOther.myIndex22);
}

void Intf_SectionPoint::Merge(Intf_SectionPoint& theOther)
{
  theOther.myPnt = myPnt;
  // Each object is decided separately, so a point may give its data for one and take it for the
  // other. The incidences stay as they were.
  mergeInfo(myType1, myIndex11, myIndex12, myParam1, theOther.myType1, theOther.myIndex11, theOther.myIndex12,
            theOther.myParam1);
  mergeInfo(myType2, myIndex21, myIndex22, myParam2, theOther.myType2, theOther.myIndex21, theOther.myIndex22,
            theOther.myParam2);
}

void Intf_SectionPoint::Dump(const Standard_Integer) const {}
