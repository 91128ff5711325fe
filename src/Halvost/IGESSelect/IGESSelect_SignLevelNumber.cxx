/*
 * Describes the level of an IGES entity as text, in one form made for searching and another made
 * for counting, chosen at construction. Value looks for a level list first and reads the single
 * level only when there is none. Fixed answers are literals, while the others are built in a
 * string kept per thread.
 */
#include <IGESSelect_SignLevelNumber.hxx>

#include <IGESData_IGESEntity.hxx>
#include <IGESData_LevelListEntity.hxx>

#include <cstdio>
#include <string>

IMPLEMENT_STANDARD_RTTI(IGESSelect_SignLevelNumber, IFSelect_Signature)

IGESSelect_SignLevelNumber::IGESSelect_SignLevelNumber(const Standard_Boolean theCountable)
    : IFSelect_Signature("Level Number"),
      myCountable(theCountable)
{
}

Standard_CString IGESSelect_SignLevelNumber::Value(const Handle(Standard_Transient)& theEnt,
                                                   const Handle(Interface_InterfaceModel)&) const
{
  const Handle(IGESData_IGESEntity) anIGES = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  if (anIGES.IsNull())
    return myCountable ? " NO LEVEL" : "/0/";
  static thread_local std::string THE_TEXT;
  THE_TEXT.clear();
  const Handle(IGESData_LevelListEntity) aList = anIGES->LevelList();
  if (!aList.IsNull())
  {
    if (myCountable)
      return "LEVEL LIST";
    // Each number is closed by a slash, so levels 3 and 12 give "LIST:/3/12/" and a search for
    // "/1/" does not hit level 12.
    THE_TEXT = "LIST:/";
    const Standard_Integer aNb = aList->NbLevelNumbers();
    for (Standard_Integer i = 1; i <= aNb; ++i)
      THE_TEXT += std::to_string(aList->LevelNumber(i)) + "/";
    return THE_TEXT.c_str();
  }
  const Standard_Integer aLevel = anIGES->Level();
  if (aLevel < 0)
    return myCountable ? " NO LEVEL" : "/0/";
  if (myCountable)
  {
    // The width is a minimum: a longer number is written in full, and sixteen characters hold any
    // 32-bit integer with its sign and final null.
    char aText[16];
    std::snprintf(aText, sizeof(aText), "%7d", aLevel);
    THE_TEXT = aText;
  }
  else
    THE_TEXT = "/" + std::to_string(aLevel) + "/";
  return THE_TEXT.c_str();
}
