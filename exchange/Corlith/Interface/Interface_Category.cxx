/*
 * Keeps the category names in one constant table, and turns a name into its number and back. A
 * number is the table index plus one, so 0 stays free to mean "unknown".
 */
#include <Interface_Category.hxx>

#include <cstring>

namespace
{
const char* const THE_NAMES[] = {"Shape",     "Drawing",      "Structure", "Description",
                                 "Auxiliary", "Professional", "FEA",       "Piping"};
// Counted from the table itself, so a name appended there widens the accepted range.
const Standard_Integer THE_NB = static_cast<Standard_Integer>(sizeof(THE_NAMES) / sizeof(THE_NAMES[0]));
} // namespace

Standard_Integer Interface_Category::Number(const Standard_CString theName)
{
  if (theName == nullptr)
    return 0;
  for (Standard_Integer i = 0; i < THE_NB; ++i)
    if (std::strcmp(THE_NAMES[i], theName) == 0)
      return i + 1;
  return 0;
}

Standard_CString Interface_Category::Name(const Standard_Integer theNum)
{
  // For example 3 gives index 2, "Structure"; 0 and 9 fall outside and give "".
  return theNum >= 1 && theNum <= THE_NB ? THE_NAMES[theNum - 1] : "";
}

Standard_Integer Interface_Category::NbCategories()
{
  return THE_NB;
}
