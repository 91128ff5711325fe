#include <Intf_SectionLine.hxx>

#include <iostream>
#include <string>

Standard_Boolean Intf_SectionLine::IsClosed() const
{
  return !myPoints.IsEmpty() && myPoints.First().IsEqual(myPoints.Last());
}

Standard_Boolean Intf_SectionLine::Contains(const Intf_SectionPoint& theP) const
{
  for (const Intf_SectionPoint& aP : myPoints)
    if (aP.IsEqual(theP))
      return Standard_True;
  return Standard_False;
}

Standard_Integer Intf_SectionLine::IsEnd(const Intf_SectionPoint& theP) const
{
  if (myPoints.IsEmpty())
    return 0;
  if (myPoints.First().IsEqual(theP))
    return 1;
  if (myPoints.Last().IsEqual(theP))
    return myPoints.Length();
  return 0;
}

Standard_Boolean Intf_SectionLine::IsEqual(const Intf_SectionLine& theOther) const
{
  if (myPoints.Length() != theOther.myPoints.Length())
    return Standard_False;
  Intf_SeqOfSectionPoint::const_iterator anOther = theOther.myPoints.begin();
  for (const Intf_SectionPoint& aP : myPoints)
  {
    if (!aP.IsEqual(*anOther))
      return Standard_False;
    ++anOther;
  }
  return Standard_True;
}

void Intf_SectionLine::Dump(const Standard_Integer theIndent) const
{
  std::cout << std::string(theIndent > 0 ? size_t(theIndent) : 0, ' ') << "LS "
            << (IsClosed() ? "Closed :" : "Open :") << std::endl;
  for (const Intf_SectionPoint& aP : myPoints)
    aP.Dump(theIndent + 2);
}
