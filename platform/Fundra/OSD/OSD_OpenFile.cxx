/*
 * Turns away a null or empty name or mode before std::fopen sees it.
 */
#include <OSD_OpenFile.hxx>

FILE* OSD_OpenFile(const Standard_CString theName, const Standard_CString theMode)
{
  if (theName == nullptr || *theName == '\0' || theMode == nullptr || *theMode == '\0')
    return nullptr;
  return std::fopen(theName, theMode);
}
