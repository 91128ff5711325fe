#include <Geom2dHatch_Elements.hxx>

#include <cfloat>

Standard_Boolean Geom2dHatch_Elements::Segment(const gp_Pnt2d& P, gp_Lin2d& L, Standard_Real& Par)
{
  myCurEdge = 1;
  return OtherSegment(P, L, Par);
}

Standard_Boolean Geom2dHatch_Elements::OtherSegment(const gp_Pnt2d& P, gp_Lin2d& L, Standard_Real& Par)
{
  // The counter counts the segments already cast (plus one), not element
  // ranks: an element passed over lets a later call reach one already used.
  Standard_Integer k = 1;
  for (Geom2dHatch_DataMapIteratorOfMapOfElements anIt(myMap); anIt.More(); anIt.Next(), ++k)
  {
    if (k < myCurEdge)
      continue;
    const Geom2dHatch_Element& anElem = anIt.Value();
    const TopAbs_Orientation   anOr   = anElem.Orientation();
    if (anOr != TopAbs_FORWARD && anOr != TopAbs_REVERSED)
      continue;
    const Geom2dAdaptor_Curve& aC = anElem.Curve();
    const gp_Pnt2d aM = aC.Value((aC.FirstParameter() + aC.LastParameter()) * 0.5);
    Par               = P.Distance(aM);
    if (Par >= DBL_MIN)
    {
      L = gp_Lin2d(P, gp_Dir2d(aM.X() - P.X(), aM.Y() - P.Y()));
      ++myCurEdge;
      return Standard_True;
    }
  }
  // No element left to aim at: when the counter equals the number of
  // elements, a half-line along (1, 0) is offered once.
  if (k == myCurEdge + 1)
  {
    Par = DBL_MAX;
    L   = gp_Lin2d(P, gp_Dir2d(1.0, 0.0));
    ++myCurEdge;
    return Standard_True;
  }
  return Standard_False;
}

void Geom2dHatch_Elements::CurrentEdge(Geom2dAdaptor_Curve& E, TopAbs_Orientation& Or) const
{
  const Geom2dHatch_Element& anElem = myIter.Value();
  E                                 = anElem.Curve();
  Or                                = anElem.Orientation();
}
