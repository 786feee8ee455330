#pragma once
// The server protocol's table of drive models: model key to product code and category.
namespace qel::libnet {

// Sorts the table by key (byte order); LibNet_init calls it once.
void SortModelTable();

}  // namespace qel::libnet
