// Opening files by name.
//
// OSD_OpenFile opens a C stream with an fopen mode ("r", "w", "rb", ...) and
// gives nullptr when the file cannot be opened (or the name or mode is null
// or empty).  OSD_OpenStream opens a C++ file stream with a std::ios mode;
// opening for output without std::ios::app or std::ios::in replaces an
// existing file.  The caller tests is_open(); a null or empty name leaves
// the stream closed with its failbit set.
#ifndef OSD_OpenFile_HeaderFile
#define OSD_OpenFile_HeaderFile

#include <Standard_TypeDef.hxx>

#include <cstdio>
#include <fstream>

Standard_EXPORT FILE* OSD_OpenFile(const Standard_CString theName, const Standard_CString theMode);

template <class Stream>
void OSD_OpenStream(Stream& theStream, const Standard_CString theName, const std::ios_base::openmode theMode)
{
  if (theName == nullptr || *theName == '\0')
  {
    theStream.setstate(std::ios_base::failbit);
    return;
  }
  theStream.open(theName, theMode);
}

#endif
